// What each level of the collect game asks and throws, for tuning: how many kinds fly and how
// steeply a launch may rise or fall. A row gives both at its first level and how they grow
// with each level after.
#pragma once

struct CollectLevel {
    /// The row holds from this level until the next row's.
    int fromLevel = 1;
    /// Kinds in play on `fromLevel`, the first ones of the list; never more than there are.
    int kinds = 4;
    /// Kinds added for each level past `fromLevel`.
    int kindsPerLevel = 0;
    /// Steepest upward or downward push of a launch on `fromLevel` (the push along x is fixed).
    double launchRise = 1.0;
    /// Added to the steepest push for each level past `fromLevel`.
    double risePerLevel = 0;
};

class CollectLevels {
public:
    /// Kinds in play on `level`, before the cap of the kinds listed.
    static int kinds(int level);
    /// Steepest push up or down of a launch on `level`.
    static float launchRise(int level);
};
