// The loading screen: the timed bar's texts, activation of the game scene, the fade, reloads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"
#include "storage/GameTypeService.h"
#include "support/GameFixture.h"
#include "support/StandInGame.h"

namespace {
class LoadingScreenTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The road game's slot holds a stand-in game scene.
        registerStandInGame(*engine, "YesNo", 6);
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::YesNoGame && t->OperationTypeId == EnumOperationType::Plus)
                GameManager::ThisGameType = t;
        GameManager::GameLevel = std::make_shared<GameLevel>();
        GameManager::GameLevel->Level = 1;
    }

    /// Runs the loading screen to its end and returns the distinct percent texts shown.
    std::vector<std::string> runLoading() {
        std::vector<std::string> seen;
        load("Loading");
        // The limit of 200 frames keeps a loading screen that never ends from hanging the test.
        for (int i = 0; i < 200 && find("LoadingCanvas"); ++i) {
            if (auto* o = find("LoadingpercentText")) {
                const std::string& t = o->getComponent<eng::Label>()->text;
                // Only a change from the last text is recorded, so a percent that stays up for
                // several frames counts once.
                if (seen.empty() || seen.back() != t) seen.push_back(t);
            }
            frames(1);
        }
        return seen;
    }
};

TEST_F(LoadingScreenTest, CountsInStepsOfTwoUpTo98AndNeverShows100) {
    auto seen = runLoading();
    // Turkish writes the sign first; the layout's "%0" is replaced by the first step's "%0".
    ASSERT_EQ(seen.size(), 50u);
    EXPECT_EQ(seen.front(), "%0");
    EXPECT_EQ(seen[1], "%2");
    EXPECT_EQ(seen.back(), "%98");
    for (const auto& t : seen) EXPECT_NE(t, "%100");
}

TEST_F(LoadingScreenTest, MakesTheGameSceneActiveFadesOutAndLeavesLoadingLoaded) {
    runLoading();
    EXPECT_EQ(activeScene(), "YesNo");
    EXPECT_EQ(find("LoadingCanvas"), nullptr);
    EXPECT_NE(engine->scenes().sceneByName("Loading"), nullptr);
    EXPECT_NE(find("GameController"), nullptr);
}

TEST_F(LoadingScreenTest, TheBackKeyWhileLoadingLeavesTheGameBehindItRunning) {
    load("Loading");
    // The game scene is loaded and running behind the loading screen.
    for (int i = 0; i < 200 && !find("GameController"); ++i) frames(1);
    // Both must hold for the key press to mean anything: the game is already there to be paused,
    // and the loading screen still covers it.
    ASSERT_NE(find("GameController"), nullptr);
    ASSERT_NE(find("LoadingCanvas"), nullptr);
    engine->input().pushKeyDown(eng::Key::Escape);
    frames(1);
    engine->input().pushKeyUp(eng::Key::Escape);
    EXPECT_EQ(engine->time().timeScale(), 1) << "no pause behind the loading screen";
    runLoading();
    EXPECT_EQ(activeScene(), "YesNo");
    EXPECT_EQ(find("LoadingCanvas"), nullptr) << "the loading screen ends";
}

TEST_F(LoadingScreenTest, ReloadInTheGameReloadsTheGameScene) {
    runLoading();
    SceneOperation::RealoadScene(*engine);
    frames(1);
    EXPECT_EQ(activeScene(), "YesNo");
    // After loading, both Loading and the game scene are loaded; the reload leaves the game scene
    // alone.
    EXPECT_EQ(engine->scenes().loaded().size(), 1u);
}

TEST_F(LoadingScreenTest, AGameWithoutItsSceneReturnsToTheLevelMapWithOneLogLine) {
    // The way back needs a Level scene to open, so an empty one is registered if there is none.
    if (!engine->scenes().hasScene("Level")) engine->scenes().registerScene("Level", 1, [](eng::Scene&) {});
    engine->scenes().unregisterScene("Bubble");
    // The operation does not matter here, so the loop has no break and the last Bubble row is the
    // one used.
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::BubbleGame) GameManager::ThisGameType = t;
    // Capture starts just before the load, so the message is counted from this pass alone.
    eng::LogCapture log;
    load("Loading");
    frames(2);
    EXPECT_EQ(activeScene(), "Level");
    EXPECT_EQ(log.count("The Bubble scene is missing from the scene list; back to the level map"), 1);
}
} // namespace
