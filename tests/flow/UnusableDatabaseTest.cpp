// A database file that cannot be used at all: the game plays on with progress in memory, says
// so once on the main menu and once in the log, and leaves whatever is in the file's place alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/LevelHelper.h"
#include "storage/GameTypeService.h"
#include "storage/LevelProgress.h"
#include "support/GameFixture.h"
#include "support/StandInGame.h"

namespace fs = std::filesystem;

namespace {
class UnusableDatabaseTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A folder where the file should be: nothing can open it as a database.
        fs::create_directories(dataDir + "/Numzo.db/notes");
        registerStandInGame(*engine, "YesNo", 6);
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::YesNoGame && t->OperationTypeId == EnumOperationType::Plus)
                GameManager::ThisGameType = t;
    }
    int errorsNaming(const eng::LogCapture& log, const std::string& part) const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.level == eng::Log::Level::Error && line.text.find(part) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(UnusableDatabaseTest, TheChildPlaysOnAndTheResultsLastUntilTheGameEnds) {
    eng::LogCapture log;
    load("MainMenu");
    ASSERT_NE(GameManager::UserInfo, nullptr);
    EXPECT_EQ(GameManager::UserInfo->Gold, 100);
    eng::GameObject* notice = find("ProgressNotice");
    ASSERT_NE(notice, nullptr) << "the main menu says progress is not kept";

    LevelHelper::GoGame(*engine, 4);
    frames(1);
    EXPECT_EQ(activeScene(), "Loading");
    load("YesNo");
    frames(1);
    find("GameController")->getComponent<GameController>()->GameOver(true, 2, 300, 10, 300);

    auto row = LevelProgress::Stored(*GameManager::ThisGameType, 4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->StarCount, 2);
    GameManager().StartGame();
    EXPECT_EQ(GameManager::UserInfo->Gold, 110);

    EXPECT_EQ(errorsNaming(log, dataDir + "/Numzo.db"), 1) << "one line for the unusable file";
    EXPECT_TRUE(fs::is_directory(dataDir + "/Numzo.db/notes")) << "what is in the file's place stays";

    load("MainMenu");
    EXPECT_EQ(find("ProgressNotice"), nullptr) << "said once";
}
} // namespace
