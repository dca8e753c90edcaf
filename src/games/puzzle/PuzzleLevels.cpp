// The puzzle's level table: one piece more every five levels.
#include "games/puzzle/PuzzleLevels.h"

#include "kit/LevelRows.h"

namespace {
constexpr PuzzleLevel kRows[] = {
    {.fromLevel = 1, .pieces = 3},
    {.fromLevel = 5, .pieces = 4},
    {.fromLevel = 10, .pieces = 5},
    {.fromLevel = 15, .pieces = 6},
    {.fromLevel = 20, .pieces = 7},
    {.fromLevel = 25, .pieces = 8},
    {.fromLevel = 30, .pieces = 9},
    {.fromLevel = 35, .pieces = 10},
    {.fromLevel = 40, .pieces = 11},
    {.fromLevel = 45, .pieces = 12},
    {.fromLevel = 50, .pieces = 13},
};
static_assert(LevelRows::ordered(kRows));
} // namespace

const PuzzleLevel& PuzzleLevels::at(int level) { return LevelRows::at(kRows, level); }
