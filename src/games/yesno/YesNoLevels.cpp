// The road's level table: the two easiest maps up to level 20, one map more every ten levels.
#include "games/yesno/YesNoLevels.h"

#include "kit/LevelRows.h"

namespace {
constexpr YesNoLevel kRows[] = {
    {.fromLevel = 1, .maps = 2},
    {.fromLevel = 21, .maps = 3},
    {.fromLevel = 31, .maps = 4},
    {.fromLevel = 41, .maps = 5},
    {.fromLevel = 51, .maps = 6},
};
static_assert(LevelRows::ordered(kRows));
} // namespace

const YesNoLevel& YesNoLevels::at(int level) { return LevelRows::at(kRows, level); }
