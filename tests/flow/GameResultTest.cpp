// The in-game controller: what a game over stores, the result buttons, pause, next level, the overlay.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ads/AdsProvider.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "kit/Icons.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"
#include "storage/UserInfoService.h"
#include "support/GameFixture.h"
#include "support/StandInGame.h"

namespace {
class GameResultTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerStandInGame(*engine, "YesNo", 6);
        GameManager().StartGame(); // tables and the user row with 100 gold
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::YesNoGame && t->OperationTypeId == EnumOperationType::Plus)
                GameManager::ThisGameType = t;
        enterLevel(5);
    }
    // Takes the stored row for this game, operation and level. Without one it uses a new record
    // holding just those three values, which is not written to the database here.
    void enterLevel(int level) {
        GameLevel q;
        q.GameTypeId = EnumGameType::YesNoGame;
        q.OperationTypeId = EnumOperationType::Plus;
        q.Level = level;
        auto rows = GameLevelService().List(q);
        GameManager::GameLevel = rows.empty() ? std::make_shared<GameLevel>(q) : rows.front();
        load("YesNo");
        frames(1);
        controller = find("GameController")->getComponent<GameController>();
    }
    // Level is left unset, so the list covers the stored levels of this game and operation, not
    // just the one being played.
    std::vector<std::shared_ptr<GameLevel>> rows() {
        GameLevel q;
        q.GameTypeId = EnumGameType::YesNoGame;
        q.OperationTypeId = EnumOperationType::Plus;
        return GameLevelService().List(q);
    }
    // The plain find passes over inactive objects, so a hidden object counts as not shown.
    bool shown(const char* name) { return find(name) != nullptr; }
    // The second argument lets find reach inactive objects too, and activeSelf reads the object's
    // own switch whatever its parents are set to.
    bool ownFlag(const char* name) { return engine->scenes().activeScene()->find(name, true)->activeSelf(); }
    GameController* controller = nullptr;
};

TEST_F(GameResultTest, ABetterScoreUpdatesTheRowWithoutLoweringItsStars) {
    // No row exists yet for level 5, so this copies the unsaved record that SetUp made.
    GameLevel stored = *GameManager::GameLevel;
    stored.StarCount = 3;
    stored.BestScore = 200;
    GameLevelService().Create(stored);
    // Entering again makes the stored row the current record, so the game over updates it.
    enterLevel(5);
    // The arguments are finished, stars, level score, gold and score for the user's total. Stars
    // and best score each keep the larger value: 3 against 2 stays 3, and 200 against 300 becomes
    // 300. The user goes from 100 to 110 gold and from 0 to 300 total score.
    controller->GameOver(true, 2, 300, 10, 300);
    auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->StarCount, 3);
    EXPECT_EQ(r[0]->BestScore, 300);
    auto user = UserInfoService().Get(0);
    EXPECT_EQ(user->Gold, 110);
    EXPECT_EQ(user->TotalScore, 300);
    EXPECT_TRUE(shown("NewGameButton"));
    EXPECT_FALSE(shown("AgainButton"));
}

TEST_F(GameResultTest, FirstFinishCreatesTheRowAndARestartUpdatesTheSameRow) {
    controller->GameOver(true, 1, 100, 5, 100);
    ASSERT_EQ(rows().size(), 1u);
    int id = rows()[0]->Id;
    // The game over puts the new row's Id into the current record. That is how the second game
    // over finds the same row instead of adding another.
    EXPECT_EQ(GameManager::GameLevel->Id, id);
    controller->Restart();
    frames(2);
    // The restart has loaded the scene again, so the old pointer must not be used any more.
    controller = find("GameController")->getComponent<GameController>();
    controller->GameOver(true, 3, 500, 25, 500);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->StarCount, 3);
    EXPECT_EQ(rows()[0]->Id, id);
}

TEST_F(GameResultTest, NoStarsStoresNothingForTheLevelButAddsGoldAndScore) {
    // With 0 stars no level row is written, but the user still gets the rest: 100 + 5 gold and 0 +
    // 50 total score.
    controller->GameOver(true, 0, 0, 5, 50);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(shown("AgainButton"));
    EXPECT_FALSE(shown("NewGameButton"));
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 105);
    EXPECT_EQ(UserInfoService().Get(0)->TotalScore, 50);
}

TEST_F(GameResultTest, AnUnfinishedRunStoresNothingAndKeepsTheButtonsAsTheSceneHasThem) {
    // The flags are read before the game over, so the test holds whichever way the scene sets
    // them.
    bool again = ownFlag("AgainButton"), next = ownFlag("NewGameButton");
    controller->GameOver(false, 2, 300, 15, 300);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(ownFlag("AgainButton"), again);
    EXPECT_EQ(ownFlag("NewGameButton"), next);
    // Gold is added for an unfinished run as well: 100 + 15.
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 115);
    controller->NextLevel(); // does nothing after an unfinished run
    frames(1);
    EXPECT_EQ(activeScene(), "YesNo");
}

TEST_F(GameResultTest, NextLevelGoesOnOnceAndTheLastLevelOffersAllDoneInstead) {
    const struct {
        int level;
        int stars;
        bool next, again, allDone;
    } cases[] = {{99, 3, true, false, false}, {100, 3, false, false, true}, {100, 1, false, false, true},
                 {100, 0, false, true, false}};
    for (const auto& c : cases) {
        enterLevel(c.level);
        controller->GameOver(true, c.stars, 500, 25, 500);
        frames(1);
        const std::string what = "level " + std::to_string(c.level) + ", " + std::to_string(c.stars) + " stars";
        EXPECT_EQ(shown("NewGameButton"), c.next) << what;
        EXPECT_EQ(shown("AgainButton"), c.again) << what;
        EXPECT_EQ(shown("AllDoneBadge"), c.allDone) << what;
        if (c.allDone) {
            EXPECT_EQ(find("AllDoneText")->getComponent<eng::Label>()->text, "Hepsi tamam!");
        }

        const size_t before = engine->analytics().events().size();
        controller->NextLevel();
        controller->NextLevel();
        frames(1);
        if (c.next) {
            EXPECT_EQ(engine->analytics().events().size(), before + 3) << what << ": entered once";
            EXPECT_EQ(GameManager::GameLevel->Level, c.level + 1) << what;
            EXPECT_EQ(activeScene(), "Loading") << what;
        } else {
            EXPECT_EQ(engine->analytics().events().size(), before) << what << ": nothing replays the last level";
            EXPECT_EQ(activeScene(), "YesNo") << what;
        }
        if (engine->ads().isShowing()) engine->ads().finishCurrent(eng::ShowResult::Skipped);
    }
}

TEST_F(GameResultTest, PauseTogglesTimeAndAfterGameOverOnlyShowsTheMenu) {
    controller->PauseToogle();
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_TRUE(shown("PauseMenu"));
    controller->PauseToogle();
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(shown("PauseMenu"));

    controller->GameOver(true, 3, 500, 25, 500);
    controller->PauseToogle();
    EXPECT_TRUE(shown("PauseMenu"));
    // Before the game over the same call stopped the clock; now it opens the menu and leaves the
    // time scale at 1. Resume below does not close the menu either.
    EXPECT_EQ(engine->time().timeScale(), 1);
    controller->Resume();
    EXPECT_TRUE(shown("PauseMenu"));
}

TEST_F(GameResultTest, TheBackKeyPausesAndResumesTheRunAndLeadsFromTheResultToTheLevelMap) {
    // Each half of the key press gets its own frame, so two calls in a row count as two separate
    // presses.
    auto back = [this] {
        engine->input().pushKeyDown(eng::Key::Escape);
        frames(1);
        engine->input().pushKeyUp(eng::Key::Escape);
        frames(1);
    };
    back();
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_TRUE(shown("PauseMenu"));
    back();
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(shown("PauseMenu"));

    controller->GameOver(true, 3, 500, 25, 500);
    wait(1.0f);
    // An ad may be up by now. It is ended first, so that the back key acts on the result.
    if (engine->ads().isShowing()) engine->ads().finishCurrent(eng::ShowResult::Skipped);
    back();
    EXPECT_FALSE(shown("PauseMenu")) << "no pause over the result";
    frames(2);
    EXPECT_EQ(activeScene(), "Level");
}

TEST_F(GameResultTest, TheOverlayStaysTwoSecondsThenTheGameStandsStill) {
    controller->GameOver(true, 2, 200, 10, 200);
    frames(1);
    EXPECT_TRUE(shown("ViewLoading"));
    EXPECT_EQ(engine->time().timeScale(), 1);
    wait(2.1f);
    EXPECT_FALSE(shown("ViewLoading"));
    EXPECT_EQ(engine->time().timeScale(), 0);
    EXPECT_EQ(find("ResultCoinText")->getComponent<eng::Label>()->text, "10");
    EXPECT_EQ(find("ResultLevelText")->getComponent<eng::Label>()->text, "5");
}
TEST_F(GameResultTest, OnlyTheEarnedTitleShowsFromTheResultsFirstFrame) {
    const struct {
        bool finished;
        int stars;
        const char* title;
    } cases[] = {{true, 3, "Harika!"}, {true, 2, "Çok iyi!"}, {true, 1, "Güzel!"}, {true, 0, "Tekrar deneyelim!"},
                 {false, 0, "Tekrar deneyelim!"}};
    for (const auto& c : cases) {
        enterLevel(5);
        controller->GameOver(c.finished, c.stars, 100, 5, 100);
        // Right after the call (what a frame drawn now shows) and over the star moment.
        for (int frame = 0; frame < 80; ++frame) {
            std::vector<std::string> visible;
            for (int k = 0; k <= 3; ++k) {
                eng::GameObject* t = find("ResultTitle" + std::to_string(k));
                ASSERT_NE(t, nullptr);
                if (t->getComponent<eng::Label>()->color.a > 0) visible.push_back(t->getComponent<eng::Label>()->text);
            }
            ASSERT_EQ(visible, std::vector<std::string>{c.title}) << c.stars << " stars, frame " << frame;
            frames(1);
        }
    }
}

TEST_F(GameResultTest, TheAdWaitsUntilEveryStarIsLitAndTheResultTakesTapsMeanwhile) {
    controller->GameOver(true, 3, 500, 25, 500);
    wait(1.4f);
    EXPECT_FALSE(engine->ads().isShowing()) << "the star moment is the child's";
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* fill = find("Star" + std::to_string(i) + "Fill");
        ASSERT_NE(fill, nullptr);
        EXPECT_FLOAT_EQ(fill->localScale().x, 1.0f) << "star " << i << " lit before the ad";
    }
    wait(0.2f);
    EXPECT_TRUE(engine->ads().isShowing()) << "the ad comes once the stars are lit";
    engine->ads().finishCurrent(eng::ShowResult::Skipped);

    // Before the ad, a result button answers the first tap.
    enterLevel(5);
    controller->GameOver(true, 3, 500, 25, 500);
    wait(0.4f);
    tap("NewGameButton");
    frames(1);
    EXPECT_EQ(activeScene(), "Loading");
    EXPECT_EQ(GameManager::GameLevel->Level, 6);
}

TEST_F(GameResultTest, TheTopBarKeepsOneMarginAtBothEdgesAndItsPiecesApart) {
    auto rect = [this](const char* name) {
        eng::GameObject* o = find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->getComponent<eng::RectTransform>()->canvasRect() : eng::Rect{};
    };
    const eng::Rect pause = rect("PauseButton"), level = rect("LevelBadge"), coin = rect("CoinTextBadge"),
                    score = rect("ScoreTextBadge");
    const float width = static_cast<float>(engine->canvasWidth());
    EXPECT_GT(pause.x, 10.0f) << "clear of the screen's edge";
    EXPECT_NEAR(width - (score.x + score.w), pause.x, 1.0f) << "the score pill as far from its edge as pause";
    const eng::Rect row[] = {pause, level, coin, score};
    for (int i = 0; i + 1 < 4; ++i) EXPECT_GE(row[i + 1].x - (row[i].x + row[i].w), 15.0f) << "gap after piece " << i;
}

TEST_F(GameResultTest, EveryButtonOfTheTopBarPauseMenuAndResultShowsItsSymbol) {
    const char* buttons[] = {"TopBar/PauseButton",           "PauseMenuCard/ResumeButton",
                             "PauseMenuCard/RestartButton",  "PauseMenuCard/LevelMenuButton",
                             "PauseMenuCard/HomeButton",     "GameCompletePanelCard/ReplayButton",
                             "GameCompletePanelCard/LevelMapButton", "GameCompletePanelCard/HomeButton"};
    for (const char* path : buttons) {
        eng::GameObject* button = nullptr;
        engine->forEachObject([&](eng::GameObject& o) {
            const std::string p = o.path(), tail = std::string("/") + path;
            if (!button && p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0)
                button = &o;
        });
        ASSERT_NE(button, nullptr) << path;
        eng::Label* icon = nullptr;
        engine->forEachObject([&](eng::GameObject& o) {
            if (!icon && o.name == button->name + "Icon" && o.path().rfind(button->path(), 0) == 0)
                icon = o.getComponent<eng::Label>();
        });
        ASSERT_NE(icon, nullptr) << path << " has no symbol";
        EXPECT_EQ(icon->font, Icons::Font) << path;
        EXPECT_FALSE(icon->text.empty()) << path;
    }
    eng::GameObject* word = engine->scenes().activeScene()->find("ResumeButtonText", true);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getComponent<eng::Label>()->text, "Devam et") << "the pause menu's buttons keep their words";
}

} // namespace
