// The main menu: cards and their next level, the banner and rate panel threshold, star
// buttons, coins for a rewarded video, the way back to the last game's page, the back key.
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ads/AdsProvider.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/GameManager.h"
#include "kit/DefaultSettings.h"
#include "kit/MenuCatalog.h"
#include "kit/Palette.h"
#include "kit/Shake.h"
#include "mainmenu/GameTypeController.h"
#include "mainmenu/GameTypeModel.h"
#include "mainmenu/OperationController.h"
#include "mainmenu/RankMenuController.h"
#include "storage/GameTypeService.h"
#include "support/MenuFixture.h"

namespace {

// Loads the main menu over prepared results and preferences, then checks what it shows and where
// its buttons lead. Stored rows decide the level badges and, from the eleventh on, the banner and
// the rate panel; the game type left from the last game decides the page the view slides to. A
// tapped card sets GameManager::ThisGameType, which the level map then lists. Several tests open
// the menu again or restart the engine, because stored state shows its effect on a new visit.
class MainMenuTest : public MenuFixture {
protected:
    void openMenu() { load("MainMenu"); }
    // Must find the panel while it is hidden too, so that a test can read activeSelf() as false;
    // hence the scene search with true.
    eng::GameObject* rankPanel() const { return engine->scenes().activeScene()->find("RankPanel", true); }
    eng::ScrollSnap& snap() const { return *find("Snap")->getComponent<eng::ScrollSnap>(); }
};

TEST_F(MainMenuTest, CardsShowOneAboveTheHighestLevelOfTheirOwnGameAndOperation) {
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Minus, 1, 7);
    storeLevels(EnumGameType::YesNoGame, EnumOperationType::Plus, {1, 5});
    storeLevelRange(EnumGameType::BubbleGame, EnumOperationType::None, 1, 99);
    eng::LogCapture log;
    openMenu();

    const struct {
        const char* card;
        const char* shown;
    } cases[] = {
        {"Card_WarGame_Plus", "1"},   // the war game's other operation has rows
        {"Card_WarGame_Minus", "8"},  // levels 1 to 7
        {"Card_YesNo_Plus", "6"},     // a gap does not matter, the highest does
        {"Card_YesNo_Minus", "1"},
        {"Card_Bubble_None", "100"},  // the last level, still to play
    };
    for (const auto& c : cases) EXPECT_EQ(text(std::string(c.card) + "/LevelBadge/GameLevel"), c.shown) << c.card;
    EXPECT_EQ(log.count("Card_WarGame_Plus - WarGame - WarGame"), 1);
    EXPECT_EQ(log.count("Card_Bubble_None - Bubble - BubbleGame"), 1);
}

TEST_F(MainMenuTest, ACardWithEveryLevelDoneShowsTheGameDoneWithItsStars) {
    storeLevelRange(EnumGameType::BubbleGame, EnumOperationType::None, 1, 100);
    storeLevelRange(EnumGameType::MatchCountGame, EnumOperationType::None, 1, 50, 2);
    storeLevels(EnumGameType::MatchCountGame, EnumOperationType::None, {7}, 3); // a level twice counts its best
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 99);
    openMenu();
    const struct {
        const char* card;
        bool done;
        const char* caption;
        const char* stars;
    } cases[] = {{"Card_Bubble_None", true, "Hepsi tamam!", "300"},
                 {"Card_MatchCountGame_None", true, "Hepsi tamam!", "101"},
                 {"Card_WarGame_Plus", false, "Bölüm", nullptr}};
    for (const auto& c : cases) {
        const std::string badge = std::string(c.card) + "/LevelBadge/";
        EXPECT_EQ(text(badge + "LevelCaption"), c.caption) << c.card;
        EXPECT_EQ(find(badge + "GameLevel") == nullptr, c.done) << c.card << ": no level number past the last";
        EXPECT_EQ(find(badge + "DoneStars") != nullptr, c.done) << c.card;
        if (c.stars) {
            EXPECT_EQ(text(badge + "DoneStars/StarTotal"), c.stars) << c.card;
        }
    }
}

TEST_F(MainMenuTest, EveryGameHasItsPageInOrderAndEveryCatalogueRowItsCard) {
    openMenu();
    eng::GameObject* parent = find("Parent");
    ASSERT_NE(parent, nullptr);
    const auto& pages = MenuCatalog::pages();
    ASSERT_EQ(parent->childCount(), static_cast<int>(pages.size()));
    EXPECT_EQ(snap().pageCount(), static_cast<int>(pages.size()));

    std::set<std::pair<int, int>> rows;
    for (int i = 0; i < parent->childCount(); ++i) {
        eng::GameObject& page = *parent->child(i);
        auto* model = page.getComponent<GameTypeModel>();
        ASSERT_NE(model, nullptr) << page.name;
        EXPECT_EQ(model->SceneId, pages[static_cast<std::size_t>(i)].scene) << page.name;
        eng::forEachIn(page, [&](eng::GameObject& o) {
            auto* card = o.getComponent<GameTypeController>();
            if (!card) return;
            ASSERT_NE(card->gameType, nullptr) << o.name;
            EXPECT_EQ(card->gameType->SceneId, model->SceneId) << o.name;
            EXPECT_EQ(o.name, "Card_" + toString(model->SceneId) + "_" + toString(card->OperationType));
            rows.insert({static_cast<int>(card->gameType->GameTypeId), static_cast<int>(card->gameType->OperationTypeId)});
        });
    }
    EXPECT_EQ(rows.size(), GameTypeService().List().size()) << "every catalogue row has its card";
}

TEST_F(MainMenuTest, TappingACardMakesItsOwnRowTheGameTypeAndOpensTheLevelMap) {
    openMenu();
    // Taken while the menu is still loaded, so the comparison after the scene change can tell the
    // same record from an equal one.
    auto resolved = find("Card_WarGame_Plus")->getComponent<GameTypeController>()->gameType;
    tap("Card_WarGame_Plus");
    frames(1);
    EXPECT_EQ(activeScene(), "Level");
    ASSERT_NE(GameManager::ThisGameType, nullptr);
    EXPECT_EQ(GameManager::ThisGameType->Name, "Toplama");
    EXPECT_EQ(GameManager::ThisGameType->GameTypeId, EnumGameType::WarGame);
    EXPECT_EQ(GameManager::ThisGameType->OperationTypeId, EnumOperationType::Plus);
    EXPECT_EQ(GameManager::ThisGameType, resolved) << "the very record, not a copy";
}

TEST_F(MainMenuTest, AWobblyPressOnACardAndOnALevelButtonIsATap) {
    openMenu();
    wait(0.5f);
    wobblyTap("Card_WarGame_Plus", {0, 15});
    frames(1);
    ASSERT_EQ(activeScene(), "Level") << "15 px down on a card";
    wait(0.5f);
    wobblyTap("Level1", {15, 0});
    wait(0.5f);
    EXPECT_EQ(activeScene(), "Loading") << "15 px sideways on a level button";
}

// The count runs over all games together: 6 + 4 = 10 rows show neither, and one bubble result
// makes 11.
TEST_F(MainMenuTest, BannerAndRatePanelComeWithTheEleventhStoredResult) {
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 6);
    storeLevelRange(EnumGameType::PuzzleGame, EnumOperationType::None, 1, 4);
    openMenu();
    wait(1.0f);
    EXPECT_FALSE(rankPanel()->activeSelf()) << "10 rows";
    EXPECT_FALSE(engine->ads().bannerVisible()) << "10 rows";

    storeLevels(EnumGameType::BubbleGame, EnumOperationType::None, {1});
    openMenu();
    wait(1.0f);
    EXPECT_TRUE(rankPanel()->activeSelf()) << "11 rows";
    EXPECT_TRUE(engine->ads().bannerVisible()) << "11 rows";

    // Eleven rows are still stored, so only this answer can keep the panel hidden.
    engine->prefs().setInt("IsShowRankPanel", 1);
    openMenu();
    wait(0.2f);
    EXPECT_FALSE(rankPanel()->activeSelf()) << "answered before";
}

TEST_F(MainMenuTest, TheBannerDimsWithTheScreenBehindARaisedPanel) {
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 11);
    openMenu();
    wait(1.0f);
    ASSERT_TRUE(engine->ads().bannerVisible());
    auto shaded = [this] { return find("AdBannerShade") != nullptr; };
    EXPECT_TRUE(shaded()) << "under the rate panel";
    tap("RankClose");
    frames(1);
    EXPECT_FALSE(shaded()) << "nothing raised";
    tap("SettingsButton");
    frames(1);
    EXPECT_TRUE(shaded()) << "under the options";
}

TEST_F(MainMenuTest, EveryStarHidesThePanelForGoodAndOnlyFourAndFiveAskAGrownUpForTheStore) {
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 11);
    const struct {
        const char* button;
        bool asksForStore;
    } cases[] = {{"5", true}, {"4", true}, {"3", false}, {"1", false}, {"RankClose", false}};
    for (const auto& c : cases) {
        engine->prefs().deleteKey("IsShowRankPanel");
        openedUrls.clear();
        openMenu();
        ASSERT_TRUE(rankPanel()->activeSelf()) << c.button;
        tap(c.button);
        EXPECT_FALSE(rankPanel()->activeSelf()) << c.button;
        EXPECT_EQ(engine->prefs().getInt("IsShowRankPanel"), 1) << c.button;
        EXPECT_TRUE(openedUrls.empty()) << c.button << ": a child's tap never opens the store by itself";
        EXPECT_EQ(find("ParentGatePanel") != nullptr, c.asksForStore) << c.button;

        startEngine(); // a new start of the app reads the stored answer back from the file
        openMenu();
        EXPECT_FALSE(rankPanel()->activeSelf()) << c.button;
    }
}

TEST_F(MainMenuTest, TheStorePageOpensOnceAGrownUpHasPassedTheGate) {
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 11);
    openMenu();
    tap("5");
    ASSERT_TRUE(holdAndTypeTheGrownUpAnswer());
    EXPECT_TRUE(openedUrls.empty()) << "not before the check";
    tap("KeyCheck");
    EXPECT_EQ(openedUrls, std::vector<std::string>{DefaultSettings::GooglePlayGameUrl});
    EXPECT_EQ(find("ParentGatePanel"), nullptr);
}

// The reward reaches the store at once, 100 to 150, while the label takes its time and the play
// state keeps 100 until the next visit.
TEST_F(MainMenuTest, AWatchedVideoAddsFiftyStoredGoldAndCountsTheLabelUp) {
    openMenu();
    ASSERT_EQ(text("CoinText"), "100");
    eng::LogCapture log;
    tap("WatchVideoButton");
    wait(0.6f);
    ASSERT_TRUE(engine->ads().isShowing());
    engine->ads().finishCurrent(eng::ShowResult::Finished);
    frames(10);

    EXPECT_EQ(storedGold(), 150);
    EXPECT_EQ(log.count("Kazandi"), 1);
    EXPECT_EQ(GameManager::UserInfo->Gold, 100) << "the play state is read again on the next visit";
    EXPECT_NE(find("GetCoinsEffect"), nullptr);
    // Read ten frames after the reward; a value strictly between 100 and 150 shows that the label
    // counts instead of jumping.
    const int midway = std::stoi(text("CoinText"));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 150);
    wait(2.0f);
    EXPECT_EQ(text("CoinText"), "150");
    EXPECT_EQ(find("GetCoinsEffect"), nullptr) << "the effect is gone after 2 s";
}

TEST_F(MainMenuTest, APlusFiftyTapThatCanBringNoVideoSaysSoInsteadOfNothing) {
    auto face = [this] { return find("WatchVideoButton")->getComponent<eng::Image>()->color; };
    auto expectRefused = [&](const char* why) {
        EXPECT_NE(face(), Palette::Green) << why << ": the button looks unavailable";
        tap("WatchVideoButton");
        EXPECT_TRUE(find("WatchVideoButton")->getComponent<Shake>()->playing()) << why;
        ASSERT_NE(find("VideoHint"), nullptr) << why;
        EXPECT_EQ(text("VideoHintText"), "Şu an video yok");
        wait(0.6f);
        EXPECT_FALSE(engine->ads().isShowing()) << why;
        wait(2.0f);
        EXPECT_EQ(find("VideoHint"), nullptr) << why << ": the hint goes away";
    };

    // This visit's reward already earned.
    openMenu();
    frames(1);
    EXPECT_EQ(face(), Palette::Green);
    tap("WatchVideoButton");
    wait(0.6f);
    ASSERT_TRUE(engine->ads().isShowing());
    engine->ads().finishCurrent(eng::ShowResult::Finished);
    frames(3);
    expectRefused("after the reward");

    // No video ready at all.
    startEngine({{"ads", "never"}});
    openMenu();
    frames(1);
    expectRefused("none ready");
    EXPECT_EQ(storedGold(), 150);
}

TEST_F(MainMenuTest, AVideoClosedBeforeItsEndSaysWhyNoGoldCameAndStaysAvailable) {
    openMenu();
    frames(1);
    tap("WatchVideoButton");
    wait(0.6f);
    ASSERT_TRUE(engine->ads().isShowing());
    tap("AdCloseButton"); // long before the countdown ends
    frames(3);
    EXPECT_FALSE(engine->ads().isShowing());
    EXPECT_EQ(storedGold(), 100);
    ASSERT_NE(find("VideoHint"), nullptr) << "the child hears why";
    EXPECT_EQ(text("VideoHintText"), "Video bitmedi, altın yok");
    EXPECT_EQ(find("WatchVideoButton")->getComponent<eng::Image>()->color, Palette::Green) << "still available";

    wait(3.5f);
    EXPECT_EQ(find("VideoHint"), nullptr) << "the word goes away";
    tap("WatchVideoButton");
    wait(0.6f);
    ASSERT_TRUE(engine->ads().isShowing()) << "the next try brings a video";
    engine->ads().finishCurrent(eng::ShowResult::Finished);
    frames(3);
    EXPECT_EQ(storedGold(), 150);
    EXPECT_EQ(find("VideoHint"), nullptr) << "a watched video needs no word";
}

TEST_F(MainMenuTest, ComingBackFromAGameSlidesToItsPageAfterAFifthOfASecond) {
    const struct {
        EnumSceneManager scene;
        EnumOperationType op;
    } cases[] = {{EnumSceneManager::Bubble, EnumOperationType::None},
                 {EnumSceneManager::YesNo, EnumOperationType::Mixed},
                 {EnumSceneManager::BigOrSmallGame, EnumOperationType::None}};
    for (const auto& c : cases) {
        const MenuPage* page = MenuCatalog::page(c.scene);
        ASSERT_NE(page, nullptr) << toString(c.scene);
        choose(c.scene, c.op);
        openMenu();
        wait(0.1f);
        EXPECT_EQ(snap().currentPage(), 0) << toString(c.scene);
        wait(0.15f);
        EXPECT_EQ(snap().currentPage(), page - MenuCatalog::pages().data()) << toString(c.scene);
    }
}

TEST_F(MainMenuTest, BackKeyQuits) {
    openMenu();
    frames(2);
    // Rules out a quit that was already requested, which would let the test pass without the key.
    ASSERT_FALSE(engine->quitRequested());
    // The key is queued here and takes effect in the frame that follows.
    engine->input().pushKeyDown(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MainMenuTest, OperationButtonSwitchesOnlyTheOperationOfTheChosenRecord) {
    // Three Minus rows make level 4 current. No Plus rows exist, so under the old operation level
    // 1 would be current and the last check would fail.
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Minus, 1, 3);
    openMenu();
    choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
    // Kept to show that the button changes this very record and does not replace it with another
    // from the catalogue.
    auto chosen = GameManager::ThisGameType;
    auto& op = engine->createObject("Operation").addComponent<OperationController>();
    op.enumOperationType = EnumOperationType::Minus;
    op.GoLevel();
    frames(2);

    EXPECT_EQ(activeScene(), "Level");
    EXPECT_EQ(GameManager::ThisGameType, chosen);
    EXPECT_EQ(chosen->OperationTypeId, EnumOperationType::Minus);
    EXPECT_EQ(chosen->Name, "Toplama") << "nothing else of the record changes";
    EXPECT_NE(find("Level4/CurrentFace"), nullptr) << "the map lists the subtraction levels";
}

} // namespace
