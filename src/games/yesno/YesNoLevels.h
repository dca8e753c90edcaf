// Which road maps each level of the yes/no game draws from, for tuning: the easiest few on the
// first levels, more of the harder ones later (the maps' order from easiest to hardest is
// YesNoLevelGenerator::kMapsByDifficulty).
#pragma once

struct YesNoLevel {
    /// The row holds from this level until the next row's.
    int fromLevel = 1;
    /// How many of the easiest maps the level draws from, with equal chance; at most every map.
    int maps = 2;
};

class YesNoLevels {
public:
    static const YesNoLevel& at(int level);
};
