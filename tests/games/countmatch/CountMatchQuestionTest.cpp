// The count-match draw over many questions: kinds and pictures by level, and the options
// (one true, wrong numbers never the count, never repeated, never below 1).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/Random.h"
#include "games/countmatch/CountMatchLayout.h"
#include "games/countmatch/CountMatchQuestion.h"

namespace {

// Counts from the picture list itself, so the options are checked without relying on the draw's
// own totals.
std::map<std::string, int> countsOf(const CountMatchQuestion& q) {
    std::map<std::string, int> counts;
    for (const std::string& p : q.pictures) ++counts[p];
    return counts;
}

// Seeds the generator before each test, so the draws repeat from run to run and do not depend on
// the order of the tests.
class CountMatchQuestionTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Random::seed(11); }
    const std::vector<std::string>& kinds = CountMatchLayout::kinds();
};

TEST_F(CountMatchQuestionTest, LevelsSetTheKindsAndTheNumberOfPictures) {
    ASSERT_GE(kinds.size(), 12u);
    // Level 50 allows 10 kinds but only 7 must be seen together, because a board of 6 to 10
    // pictures seldom holds ten different ones.
    const struct {
        int level, kinds, fewest, most;
        int reached; // kinds seen together on one board at least once
    } bands[] = {{1, 1, 2, 6, 1}, {9, 1, 10, 14, 1}, {10, 2, 2, 6, 2}, {15, 3, 7, 11, 3}, {50, 10, 6, 10, 7}};
    for (const auto& b : bands) {
        EXPECT_EQ(CountMatchQuestion::Kinds(b.level, static_cast<int>(kinds.size())), b.kinds) << b.level;
        std::set<int> seen;
        int mostKinds = 0;
        for (int i = 0; i < 400; ++i) {
            const CountMatchQuestion q = CountMatchQuestion::Draw(b.level, kinds);
            seen.insert(static_cast<int>(q.pictures.size()));
            // Keeps the richest board of the 400 draws: it may not exceed the allowed kinds and
            // must come up to the reached value.
            mostKinds = std::max(mostKinds, static_cast<int>(q.imageAnwers.size()));
            int counted = 0;
            for (const ImageAnwers& k : q.imageAnwers) counted += k.Count;
            EXPECT_EQ(counted, static_cast<int>(q.pictures.size()));
        }
        EXPECT_EQ(*seen.begin(), b.fewest) << "level " << b.level;
        EXPECT_EQ(*seen.rbegin(), b.most) << "level " << b.level;
        // With both ends checked above, the size shows there is no gap: 10 to 14 pictures must
        // give 5 different totals.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(b.most - b.fewest + 1)) << "level " << b.level;
        EXPECT_LE(mostKinds, b.kinds) << "level " << b.level;
        EXPECT_GE(mostKinds, b.reached) << "level " << b.level;
    }
    EXPECT_EQ(CountMatchQuestion::Kinds(50, 4), 4) << "no more kinds than pictures to show";
}

TEST_F(CountMatchQuestionTest, ExactlyOneOptionIsTrueAndTheWrongNumbersKeepTheirRules) {
    std::set<int> rightPlaces;
    std::set<std::string> kindsUsed;
    for (int level = 1; level <= 50; ++level)
        for (int i = 0; i < 60; ++i) {
            const CountMatchQuestion q = CountMatchQuestion::Draw(level, kinds);
            const auto counts = countsOf(q);
            // Gathered over 50 levels of 60 draws, 3000 questions in all, to show that the right
            // option lands in each place and each kind turns up.
            rightPlaces.insert(q.right);
            for (const auto& [kind, n] : counts) kindsUsed.insert(kind);
            std::multiset<int> wrongNumbers;
            for (int k = 0; k < 4; ++k) {
                const CountMatchQuestion::Option& o = q.options[k];
                // Stops the test here if the kind is absent, because counts.at() below would
                // throw.
                ASSERT_TRUE(counts.count(o.Img)) << "level " << level << ": an option shows a kind not on the board";
                EXPECT_GE(o.number, 1);
                // Checks both directions: the right option must match its kind's count, and each
                // other option must miss the count of the kind it shows.
                EXPECT_EQ(counts.at(o.Img) == o.number, k == q.right) << "level " << level << " option " << k;
                if (k != q.right) wrongNumbers.insert(o.number);
            }
            // Two equal wrong numbers would shrink the set to 2, even when they stand beside
            // different kinds.
            EXPECT_EQ(std::set<int>(wrongNumbers.begin(), wrongNumbers.end()).size(), 3u) << "level " << level;
            ASSERT_EQ(q.questionDtos.size(), 3u);
            // Each entry names an option by Index and must repeat the number that option shows.
            for (const ImageAnwers& used : q.questionDtos)
                EXPECT_EQ(q.options[used.Index].number, used.QuestionAnwers);
        }
    EXPECT_EQ(rightPlaces, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(kindsUsed.size(), kinds.size()) << "the shuffle reaches every kind";
}

TEST_F(CountMatchQuestionTest, WrongNumbersComeFromAroundTheCount) {
    // These are the smallest and largest boards of level 1. For 2 pictures the wrong numbers run
    // from 3 to 7; for 6 they run from 3 to 8 with the 6 itself left out.
    const struct {
        int count;
        std::set<int> wrong;
    } cases[] = {{2, {3, 4, 5, 6, 7}}, {6, {3, 4, 5, 7, 8}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // Level 1 shows one kind; a board of `count` pictures has only that kind's options.
        for (int i = 0; i < 3000; ++i) {
            const CountMatchQuestion q = CountMatchQuestion::Draw(1, kinds);
            // Level 1 draws 2 to 6 pictures, so many questions are passed over; hence the 3000
            // tries.
            if (static_cast<int>(q.pictures.size()) != c.count) continue;
            for (int k = 0; k < 4; ++k)
                if (k != q.right) seen.insert(q.options[k].number);
        }
        // Equality asks for both: no number outside the set, and each number in it drawn at least
        // once.
        EXPECT_EQ(seen, c.wrong) << "count " << c.count;
    }
}

TEST_F(CountMatchQuestionTest, OnLevelOneAllOptionsShowTheOneKindWithFourNumbers) {
    for (int i = 0; i < 100; ++i) {
        const CountMatchQuestion q = CountMatchQuestion::Draw(1, kinds);
        ASSERT_EQ(q.imageAnwers.size(), 1u);
        std::set<int> numbers;
        for (const auto& o : q.options) {
            EXPECT_EQ(o.Img, q.imageAnwers[0].Img);
            numbers.insert(o.number);
        }
        // The true count and three wrong numbers, with none repeated.
        EXPECT_EQ(numbers.size(), 4u);
    }
}

} // namespace
