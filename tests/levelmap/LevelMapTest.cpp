// The level map: faces, prices, stars and the page shown, built from the stored results; the
// spend-then-enter rule of its buttons; the ways home.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/GameManager.h"
#include "kit/MenuCatalog.h"
#include "kit/Shake.h"
#include "levelmap/LevelController.h"
#include "storage/DatabaseFile.h"
#include "storage/RawDatabase.h"
#include "support/MenuFixture.h"

namespace {

class LevelMapTest : public MenuFixture {
protected:
    /// Opens the map of (scene, operation) and waits until its page is shown.
    void openMap(EnumSceneManager scene, EnumOperationType op) {
        choose(scene, op);
        load("Level");
        wait(0.6f);
    }
    eng::GameObject& button(int level) const {
        eng::GameObject* b = engine->scenes().activeScene()->find("Level" + std::to_string(level), true);
        if (!b) throw std::runtime_error("no button for level " + std::to_string(level));
        return *b;
    }
    /// The face shown: 0 Lock, 1 Current, 2 Old; -1 when not exactly one is.
    int face(int level) const {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (button(level).child(i)->activeSelf()) shown = shown == -1 ? i : -2;
        return shown < 0 ? -1 : shown;
    }
    /// Lock face / price holder / price label.
    std::string price(int level) const {
        return button(level).child(0)->child(1)->child(0)->getComponent<eng::Label>()->text;
    }
    eng::GameObject& number(int level) const { return *button(level).child(3); }
    /// Lock face / its own number label.
    std::string lockNumber(int level) const {
        return button(level).child(0)->child(2)->getComponent<eng::Label>()->text;
    }
    /// The Old face's stars as they stand, left to right: "x" lit, "." its dim place only.
    std::string stars(int level) const {
        eng::GameObject& holder = *button(level).child(2)->child(1);
        std::vector<std::pair<float, char>> row;
        for (int i = 0; i < holder.childCount(); ++i) {
            eng::GameObject& star = *holder.child(i);
            row.push_back({star.getComponent<eng::RectTransform>()->canvasRect().x, star.activeSelf() ? 'x' : '.'});
        }
        std::sort(row.begin(), row.end());
        std::string s;
        for (const auto& [x, lit] : row) s += lit;
        return s;
    }
    /// Flying coins: objects whose name starts with `prefix`.
    int count(const std::string& prefix) const {
        int n = 0;
        engine->forEachObject([&](eng::GameObject& o) { n += o.name.rfind(prefix, 0) == 0 && !o.isDestroyed(); });
        return n;
    }
    eng::ScrollSnap& view() const { return *find("pageScrollView")->getComponent<eng::ScrollSnap>(); }
};

// A locked level costs 50 for each step past the current one. With nothing stored the current
// level is 1, so level 2 costs 50 and level 100 costs 50 * 99 = 4950.
TEST_F(LevelMapTest, FreshGameHasTenPagesWithLevelOneCurrentAndPricesRisingByFifty) {
    choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
    load("Level");
    eng::GameObject* content = find("Parrent");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 10);
    EXPECT_EQ(view().pageCount(), 10);
    for (int p = 0; p < 10; ++p) {
        ASSERT_EQ(content->child(p)->childCount(), 10);
        // Pages hold ten consecutive levels: page 0 starts at level 1, page 9 at level 91.
        EXPECT_EQ(content->child(p)->child(0)->name, "Level" + std::to_string(10 * p + 1));
    }
    EXPECT_EQ(face(1), 1);
    EXPECT_TRUE(number(1).activeSelf());
    EXPECT_EQ(number(1).getComponent<eng::Label>()->text, "1");
    for (int level = 2; level <= 100; ++level) {
        // Stops at the first wrong face, since the price and number read next belong to the lock
        // face.
        ASSERT_EQ(face(level), 0) << level;
        EXPECT_EQ(price(level), std::to_string(50 * (level - 1))) << level;
        EXPECT_FALSE(number(level).activeSelf()) << "a locked face has its own number";
        EXPECT_EQ(lockNumber(level), std::to_string(level));
    }
    // Outlasts the delayed page move, to show that it leaves the view on page 0, where level 1 is.
    wait(0.6f);
    EXPECT_EQ(view().currentPage(), 0);
}

// Level 100 has the longest number and, on a fresh game, the highest price, so it is the tightest
// fit of the hundred.
TEST_F(LevelMapTest, ALockedFaceKeepsItsPartsApart) {
    openMap(EnumSceneManager::WarGame, EnumOperationType::Plus);
    // The rectangles below are measured after the layout groups have placed their children.
    eng::LayoutGroup::layoutAll(*engine);
    eng::GameObject& lock = *button(100).child(0);
    auto rect = [](eng::GameObject& o) { return eng::objectCanvasRect(o); };
    // Being clear on one axis is enough. With a gap of 8, a box from x = 0 to 40 is apart from one
    // starting at 48, but not from one starting at 47 unless they are clear vertically.
    auto apart = [](eng::Rect a, eng::Rect b, float gap) {
        return a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x || a.y + a.h + gap <= b.y || b.y + b.h + gap <= a.y;
    };
    eng::GameObject& priceBox = *lock.child(1);
    EXPECT_TRUE(apart(rect(*priceBox.findChild("PriceCoin")), rect(*priceBox.findChild("PriceText")), 8))
        << "the price's digits keep off its coin";
    EXPECT_TRUE(apart(rect(*lock.findChild("LockNumber")), rect(priceBox), 0)) << "the number keeps off the price";
    EXPECT_TRUE(apart(rect(*lock.findChild("LockIcon")), rect(priceBox), 0));
    EXPECT_EQ(price(100), "4950");
}

// The highest stored level plus one is current: 14 gives 15, on page index 1 with levels 11 to 20.
// The Minus rows must not count, or the current level would be 41. Prices start from 15, so level
// 100 costs 50 * 85 = 4250.
TEST_F(LevelMapTest, FourteenDoneShowsThePageOfLevelFifteen) {
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 14);
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Minus, 1, 40); // another operation
    choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
    load("Level");
    wait(0.15f);
    EXPECT_EQ(view().currentPage(), 0) << "not before 0.2 s";
    // Brings the total to 0.25 s, just past the delay.
    wait(0.1f);
    EXPECT_EQ(view().currentPage(), 1);
    for (int level = 1; level <= 14; ++level) EXPECT_EQ(face(level), 2) << level;
    EXPECT_EQ(face(15), 1);
    EXPECT_EQ(price(16), "50");
    EXPECT_EQ(price(100), "4250");
    EXPECT_EQ(find("LevelController")->getComponent<LevelController>()->CurrentLevel, 15);
}

TEST_F(LevelMapTest, GapsBelowTheCurrentLevelAreFreeAndEnterWithoutPaying) {
    // The highest level, 5, decides that 6 is current; 3 and 4 stay locked but cost 0, and 7 is
    // the first with a price.
    storeLevels(EnumGameType::WarGame, EnumOperationType::Plus, {1, 2, 5});
    // Less than the 50 of one paid step, so entering level 3 cannot be a hidden purchase.
    setGold(30);
    openMap(EnumSceneManager::WarGame, EnumOperationType::Plus);
    EXPECT_EQ(face(3), 0);
    EXPECT_EQ(face(4), 0);
    EXPECT_EQ(price(3), "0");
    EXPECT_EQ(price(4), "0");
    EXPECT_EQ(face(5), 2);
    EXPECT_EQ(face(6), 1);
    EXPECT_EQ(price(7), "50");

    tap("Level3");
    // A free level sends no coins, so the next scene is there after one frame, unlike after a
    // purchase.
    frames(1);
    EXPECT_EQ(activeScene(), "Loading");
    EXPECT_EQ(storedGold(), 30);
    ASSERT_NE(GameManager::GameLevel, nullptr);
    EXPECT_EQ(GameManager::GameLevel->Level, 3);
}

// Twenty levels fill two pages. One above the highest would be 21, which has no button, so no face
// is Current and the view stops at the last page, index 1.
TEST_F(LevelMapTest, AllTwentyEnglishLevelsDoneShowsTheLastPageAndNoCurrentLevel) {
    storeLevelRange(EnumGameType::EnglishNumberGame, EnumOperationType::None, 1, 20, 2);
    openMap(EnumSceneManager::EnglishNumbers, EnumOperationType::None);
    EXPECT_EQ(view().pageCount(), 2);
    EXPECT_EQ(view().currentPage(), 1);
    for (int level = 1; level <= 20; ++level) EXPECT_EQ(face(level), 2) << level;
}

TEST_F(LevelMapTest, ALevelStoredPastTheLastOneShowsAsTheLastOne) {
    storeLevels(EnumGameType::WarGame, EnumOperationType::Minus, {1, 2});
    RawDatabase(DatabaseFile::Path())
        .exec("INSERT INTO GameLevel (OperationTypeId, GameTypeId, StarCount, Level, BestScore)"
              " VALUES (2, 1, 2, 4294967297, 500)");
    openMap(EnumSceneManager::WarGame, EnumOperationType::Minus);
    EXPECT_EQ(face(100), 2) << "won, not locked";
    EXPECT_EQ(stars(100), "xx.");
    EXPECT_EQ(face(2), 2);
    EXPECT_EQ(face(3), 0) << "below the last won: free";
    EXPECT_EQ(price(3), "0");
}

TEST_F(LevelMapTest, StoredStarsFillFromTheLeftOverThreeDimPlaces) {
    const struct {
        int stars;
        const char* shown;
    } cases[] = {{1, "x.."}, {2, "xx."}, {3, "xxx"}, {0, "..."}, {7, "..."}};
    for (int i = 0; i < 5; ++i) storeLevels(EnumGameType::PuzzleGame, EnumOperationType::None, {i + 1}, cases[i].stars);
    openMap(EnumSceneManager::PuzzleGame, EnumOperationType::None);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stars(i + 1), cases[i].shown) << cases[i].stars << " stars";
        eng::GameObject* places = engine->scenes().activeScene()->find("Level" + std::to_string(i + 1), true)
                                      ->findPath("OldFace/OldImage/StarPlaces");
        ASSERT_NE(places, nullptr);
        EXPECT_EQ(places->childCount(), 3) << "every place shows, lit or not";
    }
}

TEST_F(LevelMapTest, EveryGamesTitleTakesOneLetterSizeAndFitsItsLine) {
    auto renderer = eng::Renderer::offscreen(1080, 1920, 1080, 1920);
    float size = 0;
    for (const MenuPage& page : MenuCatalog::pages()) {
        openMap(page.scene, page.operations.front());
        eng::GameObject* title = find("GameTitle");
        ASSERT_NE(title, nullptr) << page.title;
        const auto& label = *title->getComponent<eng::Label>();
        EXPECT_EQ(label.text, page.title);
        if (size == 0) size = label.fontSize;
        EXPECT_EQ(label.fontSize, size) << page.title;
        const float ink = renderer->measure(eng::Fonts::defaultFont(), static_cast<int>(size), false, page.title).x;
        EXPECT_LE(ink, title->getComponent<eng::RectTransform>()->canvasRect().w) << page.title << " would shrink";
    }
    EXPECT_GE(size, 72.0f) << "big enough for a child";
}

TEST_F(LevelMapTest, ALockedLevelTooDearShakesAndShowsItsPriceBesideTheGold) {
    setGold(40);
    openMap(EnumSceneManager::Bubble, EnumOperationType::None);
    ASSERT_EQ(price(2), "50");
    EXPECT_FALSE(find("PriceHint")) << "hidden until needed";
    tap("Level2");
    EXPECT_TRUE(button(2).getComponent<Shake>()->playing()) << "the level says no";
    EXPECT_TRUE(find("CoinTextBadge")->getComponent<Shake>()->playing());
    ASSERT_NE(find("PriceHint"), nullptr);
    EXPECT_EQ(text("PriceHintText"), "50");
    EXPECT_EQ(text("CoinText"), "40");
    // Long enough for the hint to go away and for a wrongly accepted press to have changed the
    // scene.
    wait(2.0f);
    EXPECT_FALSE(find("PriceHint"));
    EXPECT_EQ(activeScene(), "Level") << "40 gold is not enough";
    EXPECT_EQ(storedGold(), 40);
}

// The 50 is taken from the store and from the play state at the press, 120 to 70, while the scene
// changes only after the coins have flown.
TEST_F(LevelMapTest, ABoughtLevelSendsItsCoinsFromTheBadgeThenEntersOnce) {
    setGold(120);
    openMap(EnumSceneManager::WarGame, EnumOperationType::Plus);
    ASSERT_EQ(price(2), "50");
    tap("Level2");
    EXPECT_EQ(storedGold(), 70) << "paid at the press";
    EXPECT_EQ(GameManager::UserInfo->Gold, 70);
    EXPECT_EQ(activeScene(), "Level") << "the coins fly first";
    frames(10);
    EXPECT_GE(count("FlyingCoin"), 1);
    // A value strictly between 70 and 120 shows that the label counts down instead of jumping.
    const int shownDuring = std::stoi(text("CoinText"));
    EXPECT_LT(shownDuring, 120);
    EXPECT_GT(shownDuring, 70);
    tap("Level2"); // a second press on the way pays nothing more
    tap("Level3");
    wait(1.0f);
    EXPECT_EQ(activeScene(), "Loading");
    EXPECT_EQ(storedGold(), 70);
    EXPECT_EQ(GameManager::GameLevel->Level, 2);
    EXPECT_EQ(GameManager::GameLevel->Id, 0) << "bought, not yet stored";
}

TEST_F(LevelMapTest, ABoughtLevelLeftUnfinishedStaysOpenAndThePricesAfterItStay) {
    setGold(200);
    openMap(EnumSceneManager::WarGame, EnumOperationType::Plus);
    ASSERT_EQ(price(3), "100");
    tap("Level3");
    wait(1.0f);
    ASSERT_EQ(activeScene(), "Loading");
    ASSERT_EQ(storedGold(), 100);

    // Left from the pause menu before a result; then the app is started again.
    startEngine();
    openMap(EnumSceneManager::WarGame, EnumOperationType::Plus);
    EXPECT_EQ(face(1), 1) << "the current level is still level 1";
    EXPECT_EQ(face(3), 1) << "bought is open";
    EXPECT_TRUE(number(3).activeSelf());
    EXPECT_EQ(price(2), "50");
    EXPECT_EQ(price(4), "150") << "the levels after it cost what they did";
    tap("Level3");
    wait(1.0f);
    EXPECT_EQ(activeScene(), "Loading");
    EXPECT_EQ(storedGold(), 100) << "not paid twice";
    EXPECT_EQ(GameManager::GameLevel->Level, 3);

    openMap(EnumSceneManager::WarGame, EnumOperationType::Minus);
    EXPECT_EQ(face(3), 0) << "bought for one operation only";
}

// Gold equal to the price must pass and leave 0, so the check has to accept equality.
TEST_F(LevelMapTest, ExactlyThePriceIsEnough) {
    setGold(50);
    openMap(EnumSceneManager::WarGame, EnumOperationType::Plus);
    tap("Level2");
    wait(1.0f);
    EXPECT_EQ(activeScene(), "Loading");
    EXPECT_EQ(storedGold(), 0);
    EXPECT_EQ(text("CoinText"), "0");
}

TEST_F(LevelMapTest, GoldAndScoreComeFromTheStoredUserRow) {
    setGold(345);
    openMap(EnumSceneManager::Collect, EnumOperationType::None);
    EXPECT_EQ(text("CoinText"), "345");
    EXPECT_EQ(GameManager::UserInfo->Gold, 345);
}

TEST_F(LevelMapTest, HomeButtonAndAMissingGameTypeLeadToTheMainMenu) {
    openMap(EnumSceneManager::Collect, EnumOperationType::None);
    tap("HomeButton");
    frames(1);
    EXPECT_EQ(activeScene(), "MainMenu");

    // Clears the choice left by openMap, so the map has no game to list and gives way to the main
    // menu.
    GameManager::ThisGameType.reset();
    load("Level");
    frames(1);
    EXPECT_EQ(activeScene(), "MainMenu");
}

} // namespace
