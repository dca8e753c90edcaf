// The collect game's level table gives, on every level of the game, the kinds and the launch
// bound of the rules it replaced, to the last bit of the float.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/collect/CollectGameManager.h"
#include "games/collect/CollectLevels.h"

namespace {
constexpr int kLevels = 100;

int formerKinds(int level, int kinds) {
    const int wanted = kinds < level ? kinds : (level < 5 ? 4 : level);
    return std::max(0, std::min(wanted, kinds));
}

float formerLaunchRise(int level) { return static_cast<float>(level) / 20.0f + 1.0f; }

TEST(CollectLevelsTest, EveryLevelUsesTheKindsOfTheFormerRule) {
    for (const int kinds : {0, 3, 4, 12, 28})
        for (int level = 1; level <= kLevels; ++level)
            EXPECT_EQ(CollectGameManager::RandomLength(level, kinds), formerKinds(level, kinds))
                << "level " << level << " with " << kinds << " kinds";
}

TEST(CollectLevelsTest, EveryLevelLaunchesWithinTheFormerBoundExactly) {
    for (int level = 1; level <= kLevels; ++level)
        EXPECT_EQ(CollectLevels::launchRise(level), formerLaunchRise(level)) << "level " << level;
}
} // namespace
