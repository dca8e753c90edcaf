// The balance's level table gives, on every level of the game, the heaviest weight of the rule it
// replaced: twice the level plus three.
#include <gtest/gtest.h>

#include "games/bigorsmall/BigOrSmallLevels.h"

namespace {
constexpr int kLevels = 50;

TEST(BigOrSmallLevelsTest, EveryLevelWeighsWhatTheFormerRuleWeighed) {
    for (int level = 1; level <= kLevels; ++level)
        EXPECT_EQ(BigOrSmallLevels::heaviest(level), 2 * level + 3) << "level " << level;
}
} // namespace
