// The balance's level table: the heaviest weight grows by two each level.
#include "games/bigorsmall/BigOrSmallLevels.h"

#include "kit/LevelRows.h"

namespace {
constexpr BigOrSmallLevel kRows[] = {
    {.fromLevel = 1, .heaviest = 5, .heavierPerLevel = 2},
};
static_assert(LevelRows::ordered(kRows));

// Two different weights need at least 0 and 1 to draw from, or the draw would never end.
constexpr bool neverLighterThanOne() {
    for (const BigOrSmallLevel& row : kRows)
        if (row.heaviest < 1 || row.heavierPerLevel < 0) return false;
    return true;
}
static_assert(neverLighterThanOne());
} // namespace

int BigOrSmallLevels::heaviest(int level) {
    const BigOrSmallLevel& row = LevelRows::at(kRows, level);
    return row.heaviest + (level - row.fromLevel) * row.heavierPerLevel;
}
