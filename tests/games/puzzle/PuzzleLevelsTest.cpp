// The puzzle's level table deals, on every level of the game, the pieces the rule it replaced
// dealt: one more every five levels from three, never more than the pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/puzzle/PuzzleGameController.h"

namespace {
constexpr int kLevels = 50;

int formerPieces(int level, int pictures) { return std::clamp(level / 5 + 3, 1, std::max(1, pictures)); }

TEST(PuzzleLevelsTest, EveryLevelDealsWhatTheFormerRuleDealt) {
    for (const int pictures : {0, 2, 8, 15, 40})
        for (int level = 1; level <= kLevels; ++level)
            EXPECT_EQ(PuzzleGameController::PieceCount(level, pictures), formerPieces(level, pictures))
                << "level " << level << " with " << pictures << " pictures";
}
} // namespace
