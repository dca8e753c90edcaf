// The star rule of the count-match, puzzle and balance games.
#include <gtest/gtest.h>

#include "kit/StarsByMistakes.h"

TEST(StarsByMistakesTest, FewerMistakesGiveMoreStars) {
    const struct {
        int mistakes;
        int stars;
    } cases[] = {{-1, 3}, {0, 3}, {1, 2}, {2, 2}, {3, 1}, {10, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(StarsByMistakes::stars(c.mistakes), c.stars) << c.mistakes << " mistakes";
}
