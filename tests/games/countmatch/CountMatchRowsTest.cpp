// The pictures to count, laid out for every number the game shows: rows of at most five,
// one size, apart from one another and inside the area.
#include <gtest/gtest.h>

#include <map>

#include "games/countmatch/CountMatchRows.h"

namespace {

bool apart(const eng::Rect& a, const eng::Rect& b, float gap) {
    return a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x || a.y + a.h + gap <= b.y || b.y + b.h + gap <= a.y;
}

TEST(CountMatchRowsTest, EveryCountFitsInRowsOfFiveOfOneSizeApartAndInside) {
    CountMatchRows rows;
    const eng::Vec2 area{930, 790};
    for (int n = 1; n <= 20; ++n) {
        const std::vector<eng::Rect> cells = rows.Cells(n, area);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(n));
        std::map<float, int> perRow;
        for (int i = 0; i < n; ++i) {
            const eng::Rect& c = cells[i];
            EXPECT_FLOAT_EQ(c.w, cells[0].w) << n << " pictures";
            EXPECT_FLOAT_EQ(c.h, c.w);
            EXPECT_LE(c.w, rows.Largest) << "never larger than the picture files";
            EXPECT_GE(c.w, 150) << "big enough to tell apart";
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= area.x && c.y + c.h <= area.y) << n << " pictures";
            ++perRow[c.y];
            // Columns in line: picture i sits under picture i - 5.
            if (i >= 5) {
                EXPECT_FLOAT_EQ(c.x, cells[i - 5].x);
            }
            for (int j = 0; j < i; ++j) EXPECT_TRUE(apart(c, cells[j], 16)) << n << " pictures: " << i << " and " << j;
        }
        EXPECT_EQ(static_cast<int>(perRow.size()), (n + 4) / 5) << n << " pictures";
        for (const auto& [y, count] : perRow) EXPECT_LE(count, 5);
    }
}

} // namespace
