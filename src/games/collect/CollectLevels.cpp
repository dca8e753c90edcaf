// The collect game's level table: four kinds on the first levels, then as many kinds as the
// level's number; launches a little steeper with every level.
#include "games/collect/CollectLevels.h"

#include "kit/LevelRows.h"

namespace {
constexpr CollectLevel kRows[] = {
    {.fromLevel = 1, .kinds = 4, .launchRise = 1.05, .risePerLevel = 0.05},
    {.fromLevel = 5, .kinds = 5, .kindsPerLevel = 1, .launchRise = 1.25, .risePerLevel = 0.05},
};
static_assert(LevelRows::ordered(kRows));
} // namespace

int CollectLevels::kinds(int level) {
    const CollectLevel& row = LevelRows::at(kRows, level);
    return row.kinds + (level - row.fromLevel) * row.kindsPerLevel;
}

float CollectLevels::launchRise(int level) {
    const CollectLevel& row = LevelRows::at(kRows, level);
    // Summed in double and rounded once, so a step like 0.05 adds up without drift.
    return static_cast<float>(row.launchRise + (level - row.fromLevel) * row.risePerLevel);
}
