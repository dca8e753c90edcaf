// The road's level table puts, on every level of the game, as many of the easiest maps in play
// as the rule it replaced: two up to level 20, one more every ten levels, never more than six.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/yesno/YesNoLevelGenerator.h"

namespace {
constexpr int kLevels = 100;

int formerMapsInPlay(int level) {
    if (level <= 20) return 2;
    return std::min(YesNoLevelGenerator::kMapCount, 2 + (level - 21) / 10 + 1);
}

TEST(YesNoLevelsTest, EveryLevelDrawsAmongTheMapsOfTheFormerRule) {
    for (int level = 1; level <= kLevels; ++level)
        EXPECT_EQ(YesNoLevelGenerator::mapsInPlay(level), formerMapsInPlay(level)) << "level " << level;
}
} // namespace
