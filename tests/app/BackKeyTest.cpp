// The back key on every screen and panel: where one press leads.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include <cctype>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ads/AdsProvider.h"
#include "engine/input/Input.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "model/GameLevel.h"
#include "options/OptionsController.h"
#include "support/MenuFixture.h"

namespace {

// Runs one scenario per row of a table: the row's `setUp` brings the game to a screen or panel,
// the test body presses the back key once, and the row's `expect` checks where that led. The class
// is declared ahead because the functions in BackCase take the fixture by reference, while the
// fixture itself needs BackCase as its parameter type. The helpers in the fixture are shared by
// the rows, and those that assert rely on the test body to stop after a fatal failure.
class BackKeyTest;

// The part of `where` before the colon becomes the test's name, so it must differ from row to row;
// the part after it only tells the reader what is expected.
struct BackCase {
    const char* where;
    std::function<void(BackKeyTest&)> setUp;
    std::function<void(BackKeyTest&)> expect;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's text instead of its raw
// bytes.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.where; }

// The table is a static member so that its lambdas may use the protected helpers, and public so
// that the instantiation below can call it.
class BackKeyTest : public MenuFixture, public ::testing::WithParamInterface<BackCase> {
public:
    /// Each screen and panel with what one press must do there.
    static std::vector<BackCase> table();

protected:
    void menu() {
        load("MainMenu");
        frames(2);
    }
    void openOptions() {
        tap("SettingsButton");
        // A failed ASSERT leaves only this helper, not the lambda that called it.
        ASSERT_TRUE(shown("OptionMenuPanel"));
    }
    void levelMap() {
        choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
        load("Level");
        frames(2);
    }
    void warGame() {
        choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
        auto record = std::make_shared<GameLevel>();
        record->GameTypeId = EnumGameType::WarGame;
        record->OperationTypeId = EnumOperationType::Plus;
        record->Level = 3;
        GameManager::GameLevel = record;
        load("WarGame");
        frames(2);
    }
    /// A won run, its result settled, the interstitial ad over it.
    void resultScreen() {
        warGame();
        inGame().GameOver(true, 3, 500, 25, 500);
        wait(2.5f);
        // Both result screen cases depend on the ad being up, so a set-up that did not get that
        // far fails here.
        ASSERT_TRUE(engine->ads().isShowing());
    }
    // Call this only while a scene with a GameController is loaded, as after warGame(); the
    // lookups are dereferenced directly.
    GameController& inGame() const { return *find("GameController")->getComponent<GameController>(); }
    // An object that does not exist counts as not shown, so expecting false also passes for a
    // misspelt name.
    bool shown(const std::string& name) const {
        eng::GameObject* o = engine->scenes().activeScene()->find(name, true);
        return o && o->activeInHierarchy();
    }
    // Press and release are a frame apart, so the game gets a frame with the key held; the two
    // frames after the release let the outcome take effect before it is checked.
    void pressBack() {
        engine->input().pushKeyDown(eng::Key::Escape);
        frames(1);
        engine->input().pushKeyUp(eng::Key::Escape);
        frames(2);
    }
    float timeScale() { return engine->time().timeScale(); }
};

TEST_P(BackKeyTest, OnePressLeadsWhereAPhoneUserExpects) {
    GetParam().setUp(*this);
    // A failed ASSERT in the set-up returns only from the function it stands in. Without this
    // check the key would be pressed on the wrong screen and add misleading failures.
    if (HasFatalFailure()) return;
    pressBack();
    GetParam().expect(*this);
}

std::vector<BackCase> BackKeyTest::table() {
    using F = BackKeyTest;
    return {
    {"main menu, nothing open: quits",
     [](F& f) { f.menu(); },
     [](F& f) { EXPECT_TRUE(f.engine->quitRequested()); }},
    {"main menu, options open: closes them",
     [](F& f) {
         f.menu();
         f.openOptions();
     },
     [](F& f) {
         EXPECT_FALSE(f.shown("OptionMenuPanel"));
         EXPECT_FALSE(f.engine->quitRequested());
     }},
    {"main menu, rate panel over the options: closes the rate panel only",
     [](F& f) {
         // The levels are stored before the menu loads; the assert below confirms that the rate
         // panel came up with it.
         F::storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 11);
         f.menu();
         ASSERT_TRUE(f.shown("RankPanel"));
         // Opened through the controller, not by a tap on the settings button, while the rate
         // panel is already up.
         f.engine->scenes().activeScene()->find("OptionsController", true)->getComponent<OptionsController>()
             ->OpenOptionMenu();
     },
     [](F& f) {
         // One press may take away only the top layer: the options stay open and the game does not
         // quit.
         EXPECT_FALSE(f.shown("RankPanel"));
         EXPECT_TRUE(f.shown("OptionMenuPanel"));
         EXPECT_FALSE(f.engine->quitRequested());
     }},
    {"main menu, reward video showing: closes the video",
     [](F& f) {
         f.menu();
         f.tap("WatchVideoButton");
         f.wait(0.6f);
         ASSERT_TRUE(f.engine->ads().isShowing());
     },
     [](F& f) {
         EXPECT_FALSE(f.engine->ads().isShowing());
         // The same press on the bare menu quits, so these two checks show that it went to the
         // video and no further.
         EXPECT_EQ(f.activeScene(), "MainMenu");
         EXPECT_FALSE(f.engine->quitRequested());
     }},
    {"level map: main menu",
     [](F& f) { f.levelMap(); },
     [](F& f) { EXPECT_EQ(f.activeScene(), "MainMenu"); }},
    {"game in play: pause menu",
     [](F& f) { f.warGame(); },
     [](F& f) {
         EXPECT_TRUE(f.shown("PauseMenu"));
         EXPECT_EQ(f.timeScale(), 0);
     }},
    {"pause menu: back to play",
     [](F& f) {
         f.warGame();
         // The game starts unpaused, so this toggle opens the pause menu that the press then has
         // to close.
         f.inGame().PauseToogle();
     },
     [](F& f) {
         EXPECT_FALSE(f.shown("PauseMenu"));
         EXPECT_EQ(f.timeScale(), 1);
         EXPECT_EQ(f.activeScene(), "WarGame");
     }},
    {"interstitial over the result screen: closes the ad",
     [](F& f) { f.resultScreen(); },
     [](F& f) {
         EXPECT_FALSE(f.engine->ads().isShowing());
         // Had the press also reached the result screen under the ad, the scene would be "Level",
         // as in the next case.
         EXPECT_EQ(f.activeScene(), "WarGame");
     }},
    {"result screen: level map",
     [](F& f) {
         f.resultScreen();
         // Ends the ad without the key, so that the single press meets the result screen itself.
         f.engine->ads().finishCurrent(eng::ShowResult::Skipped);
     },
     [](F& f) { EXPECT_EQ(f.activeScene(), "Level"); }},
    };
}

// The table is built before any fixture object exists, which is why its functions receive the
// fixture as an argument and capture nothing.
INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(BackKeyTest::table()),
                         [](const ::testing::TestParamInfo<BackCase>& info) {
                             std::string name;
                             // GoogleTest does not accept spaces or punctuation in a test name, so
                             // only letters and digits before the colon are kept: "game in play:
                             // pause menu" gives "gameinplay".
                             for (const char* c = info.param.where; *c && *c != ':'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

} // namespace
