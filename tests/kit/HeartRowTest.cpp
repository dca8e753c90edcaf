// The hearts row: its layout, hearts going (also while the game is paused), hearts given back
// while going, and counts beyond the row.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/HeartRow.h"

namespace {

// Builds a row of five hearts in a bare engine scene and checks what is left after Show() changes
// the count. Show() sets the number at once, while a lost heart pops over the frames that follow,
// so the tests step past HeartRow::kPopSeconds before they judge the final state. Hearts are
// reached by index through the row or by object name, the grey ones by name.
class HeartRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The row pointer is set inside this builder, so it is null until the scene has loaded.
        engine.scenes().registerScene("A", 0, [this](eng::Scene& s) {
            eng::GameObject& canvas = eng::UiFactory::canvas(s, "Canvas");
            eng::GameObject& box = eng::UiFactory::rect(canvas, "Box", {.size = {700, 130}});
            row = &HeartRow::build(box, {.count = 5, .size = 80, .offset = {60, 0}});
        });
        engine.scenes().loadScene("A");
        step(1);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
    }
    eng::GameObject& heart(int i) const { return *row->Hearts[static_cast<std::size_t>(i)]; }
    /// A heart ("Heart2") or a grey one ("HeartEmpty2") by name.
    eng::GameObject& named(const std::string& name) const { return *heart(0).parent()->findChild(name); }
    eng::Rect rectOf(const std::string& name) const { return named(name).getComponent<eng::RectTransform>()->canvasRect(); }
    /// Steps through a whole pop, returning the largest scale heart `i` reached.
    float largestScaleWhilePopping(int i) {
        float largest = 0;
        // Runs two frames more than the pop lasts at 60 frames a second, so that rounding cannot
        // cut it short.
        for (int f = 0; f < 60 * HeartRow::kPopSeconds + 2; ++f) {
            step(1);
            largest = std::max(largest, heart(i).localScale().x);
        }
        return largest;
    }

    eng::Engine engine;
    HeartRow* row = nullptr;
};

TEST_F(HeartRowTest, EachHeartStandsOverItsGreyOneAndTwoGoingAtOnceNeverTouch) {
    ASSERT_EQ(row->Hearts.size(), 5u);
    EXPECT_EQ(row->shown(), 5);
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(rectOf("Heart" + n), rectOf("HeartEmpty" + n));
        EXPECT_EQ(rectOf("Heart" + n).w, 80);
    }
    // Going from 5 to 3 loses hearts 3 and 4 together, so both swell at the same time.
    row->Show(3);
    const float largest = largestScaleWhilePopping(3);
    EXPECT_GT(largest, 1.1f) << "a lost heart swells first";
    // Two hearts of equal size just touch when their centres are one width apart. At a scale of
    // 1.25, for example, a heart of 80 is 100 wide and the centres must be at least 100 apart.
    const float apart = rectOf("Heart4").center().x - rectOf("Heart3").center().x;
    EXPECT_LE(80 * largest, apart) << "hearts 3 and 4, both at their largest, overlap";
}

TEST_F(HeartRowTest, ALostHeartGoesInRealTimeAndLeavesItsGreyOne) {
    // Scaled time stands still at 0, so the pop can finish only if it runs on real time.
    engine.time().setTimeScale(0); // paused, or behind the result screen
    row->Show(2);
    EXPECT_EQ(row->shown(), 2);
    step(static_cast<int>(60 * HeartRow::kPopSeconds) + 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(heart(i).activeSelf(), i < 2) << i;
        EXPECT_TRUE(named("HeartEmpty" + std::to_string(i)).activeSelf()) << i;
    }
    EXPECT_EQ(heart(0).getComponent<eng::Image>()->color.a, 255);
}

TEST_F(HeartRowTest, AHeartGivenBackWhileGoingStaysWholeAndCountsAreKeptToTheRow) {
    row->Show(4);
    // Five frames in, heart 4 is still popping. Giving it back has to cancel the pop and restore
    // full size and opacity, and the wait below shows that no late end of the pop hides it.
    step(5);
    row->Show(5);
    step(static_cast<int>(60 * HeartRow::kPopSeconds) + 2);
    EXPECT_TRUE(heart(4).activeSelf());
    EXPECT_EQ(heart(4).localScale().x, 1);
    EXPECT_EQ(heart(4).getComponent<eng::Image>()->color.a, 255);
    // Counts outside the row are clamped: -2 shows 0 hearts and 9 shows 5.
    row->Show(-2);
    EXPECT_EQ(row->shown(), 0);
    row->Show(9);
    EXPECT_EQ(row->shown(), 5);
}
} // namespace
