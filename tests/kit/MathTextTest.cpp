// What the screen shows for the generators' questions and options.
#include <gtest/gtest.h>

#include "kit/MathText.h"

// Checks the text made from a question's record: operators get their UTF-8 signs with spaces
// around them, while a minus that belongs to a number, as in 5+-3=?, stays against its digits.
// Expected literals are split after \x92 where a digit follows, because the hex escape would
// otherwise take that digit in.
TEST(MathTextTest, QuestionsShowTheSignsAChildKnowsWithRoomAroundThem) {
    const struct {
        const char* record;
        const char* shown;
    } cases[] = {
        {"0+1=?", "0 + 1 = ?"},
        {"14X?=364", "14 \xC3\x97 ? = 364"},
        {"?-28=10", "? \xE2\x88\x92 28 = 10"},
        {"?/63=55", "? \xC3\xB7 63 = 55"},
        {"140\xC3\xB7?=10", "140 \xC3\xB7 ? = 10"},
        {"(2+3)X?=10", "(2 + 3) \xC3\x97 ? = 10"},
        {"-4", "\xE2\x88\x92" "4"},
        {"12", "12"},
        {"?", "?"},
        {"5+-3=?", "5 + \xE2\x88\x92" "3 = ?"},
        {"(-2+5)=?", "(\xE2\x88\x92" "2 + 5) = ?"},
        {"=?", "= ?"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MathText::shown(c.record), c.shown) << c.record;
}
