// The count-match level table. The pictures follow the level's digit sum plus one: one more each
// level, back down at each ten; a kind more every five levels from level 10.
#include "games/countmatch/CountMatchLevels.h"

#include "kit/LevelRows.h"

namespace {
constexpr CountMatchLevel kRows[] = {
    {.fromLevel = 1, .kinds = 1, .fewestPictures = 2, .mostPictures = 6, .morePicturesPerLevel = 1},
    {.fromLevel = 10, .kinds = 2, .fewestPictures = 2, .mostPictures = 6, .morePicturesPerLevel = 1},
    {.fromLevel = 15, .kinds = 3, .fewestPictures = 7, .mostPictures = 11, .morePicturesPerLevel = 1},
    {.fromLevel = 20, .kinds = 4, .fewestPictures = 3, .mostPictures = 7, .morePicturesPerLevel = 1},
    {.fromLevel = 25, .kinds = 5, .fewestPictures = 8, .mostPictures = 12, .morePicturesPerLevel = 1},
    {.fromLevel = 30, .kinds = 6, .fewestPictures = 4, .mostPictures = 8, .morePicturesPerLevel = 1},
    {.fromLevel = 35, .kinds = 7, .fewestPictures = 9, .mostPictures = 13, .morePicturesPerLevel = 1},
    {.fromLevel = 40, .kinds = 8, .fewestPictures = 5, .mostPictures = 9, .morePicturesPerLevel = 1},
    {.fromLevel = 45, .kinds = 9, .fewestPictures = 10, .mostPictures = 14, .morePicturesPerLevel = 1},
    {.fromLevel = 50, .kinds = 10, .fewestPictures = 6, .mostPictures = 10, .morePicturesPerLevel = 1},
};
static_assert(LevelRows::ordered(kRows));
} // namespace

const CountMatchLevel& CountMatchLevels::at(int level) { return LevelRows::at(kRows, level); }

int CountMatchLevels::fewestPictures(int level) {
    const CountMatchLevel& row = at(level);
    return row.fewestPictures + (level - row.fromLevel) * row.morePicturesPerLevel;
}

int CountMatchLevels::mostPictures(int level) {
    const CountMatchLevel& row = at(level);
    return row.mostPictures + (level - row.fromLevel) * row.morePicturesPerLevel;
}
