// The English-numbers sets and the bubble game's start and goal, at their band edges.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/Random.h"
#include "questions/BubbleQuestionGenerate.h"
#include "questions/GenerateNumbers.h"

namespace {

// Checks the ten-number sets and the start and goal pairs of the bubble game against limits worked
// out from the level. Fixed levels need no seed because their set is a plain run of numbers; the
// drawn ones seed eng::Random and repeat the draw, so that limits are tested and, where asked, the
// ends are reached. Level edges are tested on both sides, since the rules change there.
TEST(NumberSetsTest, EarlyLevelsPlayOneDecadeInOrder) {
    GenerateNumbers generator;
    for (int level : {1, 2, 7, 10}) {
        std::vector<int> expected(10);
        // Level 1 gives 0 to 9 and level 10 gives 90 to 99; comparing vectors also checks the
        // order.
        std::iota(expected.begin(), expected.end(), level * 10 - 10);
        EXPECT_EQ(generator.GenerateQuestion(level, 20), expected) << level;
    }
}

TEST(NumberSetsTest, LaterLevelsDrawTenDifferentNumbersBelowHundred) {
    eng::Random::seed(41);
    GenerateNumbers generator;
    for (int level : {11, 20, 100}) {
        std::set<int> seen;
        // 200 rounds of ten numbers make 2000 picks, about 20 for each of the 100 values, so a
        // value that never appears points to a wrong range.
        for (int round = 0; round < 200; ++round) {
            const std::vector<int> numbers = generator.GenerateQuestion(level, 20);
            ASSERT_EQ(numbers.size(), 10u);
            EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 10u);
            for (int n : numbers) {
                EXPECT_GE(n, 0);
                EXPECT_LE(n, 99);
                seen.insert(n);
            }
        }
        EXPECT_EQ(seen.size(), 100u) << "0 and 99 included";
    }
}

struct Range {
    int lo, hi;
};

TEST(NumberSetsTest, BubbleBandsAlternateWhichNumberIsBig) {
    eng::Random::seed(42);
    // Both ends are inclusive. For level 10 big is 100 to 499 and small is 50 to 99; small ends
    // one below the start of big, so start and goal cannot be equal.
    auto big = [](int L) { return Range{10 * L, 50 * L - 1}; };
    auto small = [](int L) { return Range{5 * L, 10 * L - 1}; };
    struct BandCase {
        int level;
        bool goalIsBig;
    };
    // Bands are listed by their first and last level, so a shifted edge shows up. The big side
    // flips at 10, 30, 40, 50, 60, 70 and 80; the band from 10 to 29 is the one that spans twenty
    // levels.
    const std::vector<BandCase> bands = {{1, true},   {9, true},   {10, false}, {29, false}, {30, true},
                                         {39, true},  {40, false}, {49, false}, {50, true},  {59, true},
                                         {60, false}, {69, false}, {70, true},  {79, true},  {80, false},
                                         {89, false}};
    BubbleQuestionGenerate generator;
    for (const BandCase& band : bands) {
        const Range goal = band.goalIsBig ? big(band.level) : small(band.level);
        const Range start = band.goalIsBig ? small(band.level) : big(band.level);
        for (int i = 0; i < 300; ++i) {
            const BubbleGameModel m = generator.GenerateQuestion(band.level, 100);
            ASSERT_GE(m.Destination, goal.lo) << band.level;
            ASSERT_LE(m.Destination, goal.hi) << band.level;
            ASSERT_GE(m.Source, start.lo) << band.level;
            ASSERT_LE(m.Source, start.hi) << band.level;
        }
    }
}

TEST(NumberSetsTest, FromLevel90TheStartMayBeNegativeAndNeverMeetsTheGoal) {
    eng::Random::seed(43);
    BubbleQuestionGenerate generator;
    for (int level : {90, 95, 100}) {
        bool negative = false;
        for (int i = 0; i < 500; ++i) {
            const BubbleGameModel m = generator.GenerateQuestion(level, 100);
            ASSERT_GE(m.Destination, 10 * level);
            ASSERT_LE(m.Destination, 50 * level - 1);
            // At level 90 the start may lie from -4500 to 899 and the goal from 900 to 4499, so
            // the two ranges still do not touch.
            ASSERT_GE(m.Source, -50 * level);
            ASSERT_LE(m.Source, 10 * level - 1);
            ASSERT_NE(m.Source, m.Destination);
            // One negative start among the 500 draws is enough; a positive one is allowed as well.
            negative = negative || m.Source < 0;
        }
        EXPECT_TRUE(negative) << level;
    }
}

TEST(NumberSetsTest, SmallLevelsReachTheEndsOfBothRanges) {
    eng::Random::seed(44);
    BubbleQuestionGenerate generator;
    std::set<int> goals, starts;
    for (int i = 0; i < 2000; ++i) {
        const BubbleGameModel m = generator.GenerateQuestion(1, 100);
        goals.insert(m.Destination);
        starts.insert(m.Source);
    }
    // A std::set is sorted, so its first and last elements are the smallest and largest goal.
    // Level 1 allows 40 goals, about 50 draws each in 2000 rounds.
    EXPECT_EQ(*goals.begin(), 10);
    EXPECT_EQ(*goals.rbegin(), 49);
    EXPECT_EQ(starts, (std::set<int>{5, 6, 7, 8, 9}));
}

} // namespace
