// The balance draw over many questions: the weights by level, the wrong option that tips the
// lever the other way, and the right answer on either button whichever pan is hidden.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "games/bigorsmall/BigOrSmallQuestion.h"

namespace {

class BigOrSmallQuestionTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Random::seed(11); }
};

TEST_F(BigOrSmallQuestionTest, WeightsComeFromZeroToTwiceTheLevelPlusThreeAndNeverMatch) {
    const struct {
        int level, heaviest;
    } bands[] = {{1, 5}, {7, 17}, {50, 103}};
    for (const auto& b : bands) {
        std::set<int> seen;
        int hiddenFirst = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const BigOrSmallQuestion q = BigOrSmallQuestion::Draw(b.level);
            ASSERT_NE(q.Weight_1, q.Weight_2) << "level " << b.level;
            seen.insert(q.Weight_1);
            seen.insert(q.Weight_2);
            hiddenFirst += q.hidden == 0;
            ASSERT_TRUE(q.hidden == 0 || q.hidden == 1);
        }
        EXPECT_EQ(*seen.begin(), 0) << "level " << b.level;
        EXPECT_EQ(*seen.rbegin(), b.heaviest) << "level " << b.level;
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(b.heaviest + 1)) << "level " << b.level;
        EXPECT_NEAR(hiddenFirst, draws / 2, draws / 20) << "either side hidden as often, level " << b.level;
    }
}

TEST_F(BigOrSmallQuestionTest, TheWrongOptionWouldTipTheLeverTheOtherWay) {
    const struct {
        int hidden, shown;
        int lowest, highest;
    } cases[] = {
        {4, 0, 0, 0},     // a heavier hidden weight beside 0: only 0 is lighter (as 0, not below)
        {7, 2, 0, 1},     // heavier: lighter than the shown weight
        {2, 7, 11, 108},  // lighter: heavier than both together
        {0, 1, 3, 100},
        {102, 103, 207, 304},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) seen.insert(BigOrSmallQuestion::Wrong(c.hidden, c.shown));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.hidden << " hidden beside " << c.shown;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.hidden << " hidden beside " << c.shown;
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
    }
}

TEST_F(BigOrSmallQuestionTest, TheRightAnswerSitsOnEitherButtonWhicheverPanIsHiddenAndTheOtherNeverFitsTheTilt) {
    // Times the right answer was on button k with the "?" on side h: [h][k].
    int seen[2][2] = {};
    const int draws = 50 * 80;
    for (int level = 1; level <= 50; ++level)
        for (int i = 0; i < 80; ++i) {
            const BigOrSmallQuestion q = BigOrSmallQuestion::Draw(level);
            const int hiddenWeight = q.hidden == 0 ? q.Weight_1 : q.Weight_2;
            const int shownWeight = q.hidden == 0 ? q.Weight_2 : q.Weight_1;
            EXPECT_EQ(q.anwers(), hiddenWeight);
            EXPECT_EQ(q.weightText(q.hidden), "?");
            EXPECT_EQ(q.weightText(1 - q.hidden), std::to_string(shownWeight));
            ASSERT_NE(q.option(0) == hiddenWeight, q.option(1) == hiddenWeight) << "the answer on one button";
            const int right = q.option(0) == hiddenWeight ? 0 : 1;
            EXPECT_EQ(q.option(1 - right), q.wrong);
            ++seen[q.hidden][right];
            // Put in place of "?", the wrong number never tips the lever the same way.
            EXPECT_NE(q.wrong > shownWeight, hiddenWeight > shownWeight) << "level " << level;
            EXPECT_NE(q.wrong, hiddenWeight);
            EXPECT_GE(q.wrong, 0);
        }
    // Neither the hidden pan nor the button tells: each pairing about a quarter of the draws.
    for (int h = 0; h < 2; ++h)
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(seen[h][k], draws / 4, draws / 20) << "\"?\" on side " << h << ", right on button " << k;
}

} // namespace
