// The three "/" operations: exact divisions with a divisor that is never 0, numbers drawn
// by the level (DividedByOperation) or by the level's share of the last level.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "engine/Random.h"
#include "questions/DividedByOperation.h"
#include "questions/Equation.h"
#include "questions/MixedAndBrackets.h"
#include "questions/QuestionDecoder.h"
#include "questions/SlashQuestion.h"

namespace {

struct Case {
    int level;
    int maxLevel;
    int aLo, aHi;  // quotient a
    int bHi;       // divisor b lies from a + 1 up to this
    std::set<int> kinds;
};

void expectCase(BaseQuestion<QuestionDto>& generator, EnumOperationType op, const Case& c) {
    SCOPED_TRACE(toString(op) + " level " + std::to_string(c.level) + " of " + std::to_string(c.maxLevel));
    int aMin = INT_MAX, aMax = INT_MIN, bMax = INT_MIN;
    std::set<int> kinds;
    for (int i = 0; i < 2000; ++i) {
        const QuestionDto q = generator.GenerateQuestion(c.level, c.maxLevel);
        ASSERT_EQ(q.OperationType, op);
        ASSERT_EQ(std::count(q.Question.begin(), q.Question.end(), '?'), 1) << q.Question;
        ASSERT_EQ(q.Options.size(), 4u);
        auto d = QuestionDecoder::Decode(q);
        ASSERT_TRUE(d.has_value()) << "not a true, exact division: " << q.Question << " answer " << q.Anwers;
        EXPECT_GT(d->b, d->a) << q.Question;
        // Asking for the divisor needs a quotient other than 0, or any divisor would do.
        if (d->kind == 1) {
            EXPECT_GT(d->a, 0) << q.Question;
        }
        aMin = std::min(aMin, d->a);
        aMax = std::max(aMax, d->a);
        bMax = std::max(bMax, d->b);
        kinds.insert(d->kind);
    }
    EXPECT_EQ(aMin, c.aLo);
    EXPECT_EQ(aMax, c.aHi);
    EXPECT_EQ(bMax, c.bHi);
    EXPECT_EQ(kinds, c.kinds);
}

TEST(SlashGeneratorsTest, DividedByOperationFollowsTheLevel) {
    eng::Random::seed(31);
    DividedByOperation generator;
    // MaxLevel plays no part here: level 50 of 50 draws like level 50 of 100.
    for (const Case& c : std::vector<Case>{{1, 100, 0, 0, 5, {0}},
                                           {4, 100, 0, 3, 8, {0}},
                                           {10, 100, 2, 9, 14, {0}},
                                           {11, 100, 2, 10, 15, {0, 1}},
                                           {21, 100, 4, 20, 25, {0, 1, 2}},
                                           {50, 50, 10, 49, 54, {0, 1, 2}},
                                           {100, 100, 20, 99, 104, {0, 1, 2}}})
        expectCase(generator, EnumOperationType::DividedByOperation, c);
}

TEST(SlashGeneratorsTest, MixedAndBracketsAndEquationFollowTheShareOfTheLastLevel) {
    eng::Random::seed(32);
    MixedAndBrackets brackets;
    Equation equation;
    const std::vector<Case> cases = {
        {1, 100, 0, 0, 5, {0}},
        {5, 50, 2, 9, 14, {0}},              // p = 10
        {1, 8, 2, 11, 16, {0, 1}},           // p = 12.5, rounded to the even 12
        {30, 100, 6, 29, 34, {0, 1, 2}},     // last share drawn like DividedByOperation
        {31, 100, 15, 30, 35, {0, 1, 2}},    // above 30: a from p/2
        {3, 8, 19, 37, 42, {0, 1, 2}},       // p = 37.5, rounded to the even 38
        {10, 20, 25, 49, 54, {0, 1, 2}},     // p = 50
        {100, 100, 50, 99, 104, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        expectCase(brackets, EnumOperationType::MixedAndBrackets, c);
        expectCase(equation, EnumOperationType::Equation, c);
    }
}

TEST(SlashGeneratorsTest, LevelShareRoundsHalvesToEven) {
    struct Share {
        int level, maxLevel, expected;
    };
    for (const Share s : {Share{1, 100, 1}, Share{100, 100, 100}, Share{1, 20, 5}, Share{1, 8, 12},
                          Share{3, 8, 38}, Share{5, 8, 62}, Share{7, 8, 88}, Share{1, 3, 33}, Share{2, 3, 67},
                          Share{1, 200, 0}, Share{3, 200, 2}, Share{7, 0, 7}})
        EXPECT_EQ(SlashQuestion::LevelShare(s.level, s.maxLevel), s.expected) << s.level << "/" << s.maxLevel;
}

TEST(SlashGeneratorsTest, FormatsOfTheThreeKinds) {
    struct Format {
        int a, b, kind;
        const char* text;
        int answer;
    };
    for (const Format f : {Format{3, 4, 0, "12/4=?", 3}, Format{3, 4, 1, "12/?=3", 4}, Format{3, 4, 2, "?/4=3", 12},
                           Format{0, 5, 0, "0/5=?", 0}}) {
        QuestionDto q;
        SlashQuestion::Write(q, f.a, f.b, f.kind);
        EXPECT_EQ(q.Question, f.text);
        EXPECT_EQ(q.Anwers, f.answer) << f.text;
    }
}

} // namespace
