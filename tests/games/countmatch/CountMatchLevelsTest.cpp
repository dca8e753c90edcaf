// The count-match level table gives, on every level of the game, the kinds and the picture
// range of the rules it replaced: a kind every five levels, pictures by the level's digit sum.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "games/countmatch/CountMatchLayout.h"
#include "games/countmatch/CountMatchQuestion.h"

namespace {
constexpr int kLevels = 50;

int formerKinds(int level, int available) { return std::clamp(level / 5, 1, std::max(1, available)); }

std::pair<int, int> formerPictureRange(int level) {
    const int digitSum = level / 10 + level % 10;
    return {digitSum + 1, std::clamp(digitSum + 6, 1, 20)};
}

TEST(CountMatchLevelsTest, EveryLevelShowsTheKindsAndPicturesOfTheFormerRule) {
    const int listed = static_cast<int>(CountMatchLayout::kinds().size());
    for (int level = 1; level <= kLevels; ++level) {
        for (const int available : {1, 4, listed})
            EXPECT_EQ(CountMatchQuestion::Kinds(level, available), formerKinds(level, available))
                << "level " << level << " with " << available << " kinds";
        EXPECT_EQ(CountMatchQuestion::PictureRange(level), formerPictureRange(level)) << "level " << level;
    }
}
} // namespace
