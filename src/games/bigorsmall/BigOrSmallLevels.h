// How heavy the balance's weights get on each level, for tuning: a row gives the heaviest weight
// at its first level and how much heavier it gets with each level after.
#pragma once

struct BigOrSmallLevel {
    /// The row holds from this level until the next row's.
    int fromLevel = 1;
    /// Weights are drawn from 0 to this on `fromLevel`.
    int heaviest = 5;
    /// Added to the heaviest weight for each level past `fromLevel`.
    int heavierPerLevel = 0;
};

class BigOrSmallLevels {
public:
    /// The heaviest weight a question of `level` may show.
    static int heaviest(int level);
};
