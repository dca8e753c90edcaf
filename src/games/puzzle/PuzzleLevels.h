// How many pieces each puzzle level deals: one row per band of levels, for tuning.
#pragma once

struct PuzzleLevel {
    /// The row holds from this level until the next row's.
    int fromLevel = 1;
    /// Pictures dealt, each a slot and a piece; the game deals no more than it has pictures.
    int pieces = 3;
};

class PuzzleLevels {
public:
    static const PuzzleLevel& at(int level);
};
