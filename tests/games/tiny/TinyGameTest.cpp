// A game that exists only here, added the way every game is (its folder and one more line in
// the list of games): the menu shows it, its level map opens and a scripted run stores its result.
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameScenes.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backends/HeadlessBackend.h"
#include "engine/ui/Label.h"
#include "games/tiny/TinyGameInfo.h"
#include "mainmenu/GameTypeController.h"
#include "storage/GameTypeService.h"
#include "storage/RawDatabase.h"
#include "support/MenuFixture.h"
#include "support/RunGame.h"

namespace {

class TinyGameTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // No advertisement between the result and the next tap.
        startEngine({{"ads", "never"}});
        std::vector<GameInfo> games = GameScenes::games();
        games.push_back(TinyGameInfo::info());
        GameScenes::registerAll(*engine, games);
    }
    void TearDown() override {
        MenuFixture::TearDown();
        GameScenes::declare();
    }

    /// Runs script lines through the driver, failing the test at the first that fails.
    void script(const std::string& lines) {
        eng::HeadlessBackend backend(1080, 1920);
        std::ostringstream out;
        eng::AutomationDriver driver(
            *engine, backend,
            [this] {
                engine->step(1.0f / 60.0f);
                return true;
            },
            out);
        std::istringstream in(lines);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) ASSERT_TRUE(driver.execute(line, n)) << driver.error();
    }

    static std::string pages(int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += "tap NextPage\nwait 0.5\n";
        return out;
    }

    const std::string card = "Card_TinyGame_None";
};

TEST_F(TinyGameTest, TheMenuShowsItsPageLastWithItsCardAndItsCatalogueRow) {
    const auto rows = GameTypeService().List();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->GameTypeId, TinyGameInfo::kId) << "after the games of lower ids";
    EXPECT_EQ(rows.back()->LevelMaxCount, TinyGameInfo::kLevels);

    load("MainMenu");
    eng::GameObject* parent = find("Parent");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->childCount(), static_cast<int>(GameScenes::games().size()) + 1);
    EXPECT_EQ(parent->child(parent->childCount() - 1)->name, "Page_TinyGame");
    ASSERT_NE(find(card), nullptr);
    EXPECT_EQ(text(card + "/Title"), "Deneme Oyunu");
    EXPECT_EQ(text(card + "/LevelBadge/GameLevel"), "1");
    auto* controller = find(card)->getComponent<GameTypeController>();
    ASSERT_NE(controller->gameType, nullptr);
    EXPECT_EQ(controller->gameType->SceneId, TinyGameInfo::kScene);
}

TEST_F(TinyGameTest, AScriptedRunFromItsCardThroughItsLevelMapStoresItsResult) {
    load("MainMenu");
    script("wait 0.5\n" + pages(static_cast<int>(GameScenes::games().size())) + "tap " + card + "\nframes 2\nexpect-scene Level\nwait 0.8");
    EXPECT_EQ(text("GameTitle"), "Deneme Oyunu");
    EXPECT_NE(find("Level3"), nullptr);
    EXPECT_EQ(find("Level4"), nullptr) << "three levels";

    script("tap Level1\nwait 3\nexpect-scene TinyGame\ntap WinButton\nwait 3");
    RawDatabase db(dataDir + "/Numzo.db");
    EXPECT_EQ(db.number("SELECT COUNT(*) FROM GameLevel WHERE GameTypeId = 9 AND OperationTypeId = 0 AND Level = 1 "
                        "AND StarCount = 3"),
              1);
    EXPECT_NE(readFile(dataDir + "/analytics.jsonl").find("GameType_TinyGame"), std::string::npos);

    // Back on the menu its card offers the next level.
    script("tap HomeButton\nwait 1.5\nexpect-scene MainMenu");
    EXPECT_EQ(text(card + "/LevelBadge/GameLevel"), "2");
}

} // namespace
