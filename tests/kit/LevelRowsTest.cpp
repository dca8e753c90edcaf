// The lookup every game's level table goes through, and the check that keeps a table readable.
#include <gtest/gtest.h>

#include "kit/LevelRows.h"

namespace {
struct Row {
    int fromLevel;
    int value;
};

TEST(LevelRowsTest, ARowHoldsFromItsLevelUntilTheNextRowsAndTheFirstRowBeforeIt) {
    constexpr Row rows[] = {{.fromLevel = 1, .value = 10}, {.fromLevel = 5, .value = 20}, {.fromLevel = 9, .value = 30}};
    const struct {
        int level, value;
    } cases[] = {{-3, 10}, {0, 10}, {1, 10}, {4, 10}, {5, 20}, {8, 20}, {9, 30}, {1000, 30}};
    for (const auto& c : cases) EXPECT_EQ(LevelRows::at(rows, c.level).value, c.value) << "level " << c.level;
}

TEST(LevelRowsTest, ATableStartsAtLevelOneAndRisesStrictly) {
    constexpr Row good[] = {{.fromLevel = 1, .value = 0}, {.fromLevel = 2, .value = 0}};
    constexpr Row lateStart[] = {{.fromLevel = 2, .value = 0}, {.fromLevel = 3, .value = 0}};
    constexpr Row repeated[] = {{.fromLevel = 1, .value = 0}, {.fromLevel = 4, .value = 0}, {.fromLevel = 4, .value = 1}};
    constexpr Row backwards[] = {{.fromLevel = 1, .value = 0}, {.fromLevel = 9, .value = 0}, {.fromLevel = 5, .value = 1}};
    EXPECT_TRUE(LevelRows::ordered(good));
    EXPECT_FALSE(LevelRows::ordered(lateStart));
    EXPECT_FALSE(LevelRows::ordered(repeated));
    EXPECT_FALSE(LevelRows::ordered(backwards));
}
} // namespace
