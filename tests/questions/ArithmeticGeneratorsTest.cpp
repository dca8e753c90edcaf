// The four catalogue generators and Mixed: number ranges and "?" places by level band,
// formats and answers, and the operation-to-generator table.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "engine/Random.h"
#include "questions/DividedBy.h"
#include "questions/Minus.h"
#include "questions/Mixed.h"
#include "questions/Multiply.h"
#include "questions/Plus.h"
#include "questions/QuestionDecoder.h"
#include "questions/QuestionFactory.h"

namespace {

// Samples the arithmetic generators and compares what they drew with tables of expected limits per
// level. A generated question goes through QuestionDecoder, which recovers the operands a and b
// and the place of the "?"; sample() gathers their extremes in a Seen, and the tests hold that
// against a Band row and kindsAt(). The Mixed and factory tests skip the sampling and look at the
// reported operation instead. Tests that draw set the seed of the shared eng::Random first, so a
// failure can be repeated.
struct Band {
    int level;
    int lo;  // smallest value a (and b) may take
    int hi;  // largest value a (and b) may take
};

// Kind 0 asks for the result, 1 for the second number and 2 for the first, as the decoder numbers
// them. Level 10 still gives only "a+b=?", level 11 adds "a+?=c" and level 21 adds "?+b=c".
std::set<int> kindsAt(int level) {
    if (level <= 10) return {0};
    if (level <= 20) return {0, 1};
    return {0, 1, 2};
}

// Plus, Multiply and Minus share the ranges; division has its own from level 31 and never 0.
const std::vector<Band> kSumBands = {{1, 0, 5},   {4, 0, 8},   {5, 1, 9},   {10, 2, 14},  {11, 2, 10},
                                     {20, 4, 19}, {21, 4, 20}, {30, 6, 29}, {31, 6, 30}, {100, 20, 99}};
// Here a is the divisor and b the quotient, and the dividend is their product. At level 31 the low
// end drops back to 1, where the other operations start at 6; at levels 1 and 4 it is 1 instead of
// 0.
const std::vector<Band> kDivisionBands = {{1, 1, 5},   {4, 1, 8},   {5, 1, 9},   {10, 2, 14}, {11, 2, 10},
                                          {20, 4, 19}, {21, 4, 20}, {30, 6, 29}, {31, 1, 30}, {100, 1, 99}};

struct Seen {
    // The minimums start at the largest int and the maximums at the smallest, so the first decoded
    // question sets all four. If nothing decodes they keep these values and the band checks fail.
    int aMin = INT_MAX, aMax = INT_MIN, bMin = INT_MAX, bMax = INT_MIN;
    std::set<int> kinds;
};

// Runs the checks that hold for any operation on each question and returns the extremes for the
// caller to compare. The rounds must be many enough to hit both ends of a band: level 100 spans 80
// values, so 2000 rounds give about 25 draws per value if they are even.
Seen sample(BaseQuestion<QuestionDto>& generator, EnumOperationType op, int level, int rounds = 2000) {
    Seen s;
    for (int i = 0; i < rounds; ++i) {
        const QuestionDto q = generator.GenerateQuestion(level, 100);
        EXPECT_EQ(q.OperationType, op);
        EXPECT_EQ(std::count(q.Question.begin(), q.Question.end(), '?'), 1) << q.Question;
        EXPECT_EQ(q.Options.size(), 4u);
        EXPECT_EQ(std::count(q.Options.begin(), q.Options.end(), q.CharAnwers()), 1);
        auto d = QuestionDecoder::Decode(q);
        if (!d) {
            // The ASSERT macros need a function that returns void, so the failure is recorded here
            // and the loop moves on before the empty optional could be read.
            ADD_FAILURE() << "level " << level << ": wrong text or answer: " << q.Question << " answer " << q.Anwers;
            continue;
        }
        s.aMin = std::min(s.aMin, d->a);
        s.aMax = std::max(s.aMax, d->a);
        s.bMin = std::min(s.bMin, d->b);
        s.bMax = std::max(s.bMax, d->b);
        s.kinds.insert(d->kind);
        if (op == EnumOperationType::Minus) {
            // For Minus the decoder returns the number taken away as a and the one it is taken
            // from as b: "9-4=?" gives a = 4 and b = 9. So a <= b means the result is not
            // negative.
            EXPECT_LE(d->a, d->b) << q.Question;
        }
    }
    return s;
}

TEST(ArithmeticGeneratorsTest, PlusAndMultiplyDrawBothOperandsOverTheWholeBand) {
    eng::Random::seed(21);
    Plus plus;
    Multiply multiply;
    const std::vector<std::pair<BaseQuestion<QuestionDto>*, EnumOperationType>> generators = {
        {&plus, EnumOperationType::Plus}, {&multiply, EnumOperationType::Multiply}};
    for (const auto& [generator, op] : generators) {
        for (const Band& band : kSumBands) {
            const Seen s = sample(*generator, op, band.level);
            SCOPED_TRACE(toString(op) + " level " + std::to_string(band.level));
            EXPECT_EQ(s.aMin, band.lo);
            EXPECT_EQ(s.aMax, band.hi);
            EXPECT_EQ(s.bMin, band.lo);
            EXPECT_EQ(s.bMax, band.hi);
            EXPECT_EQ(s.kinds, kindsAt(band.level));
        }
    }
}

TEST(ArithmeticGeneratorsTest, MinusNeverGoesBelowZero) {
    eng::Random::seed(22);
    Minus minus;
    for (const Band& band : kSumBands) {
        // Decoding checks a <= b, so every shown number and answer is 0 or more.
        const Seen s = sample(minus, EnumOperationType::Minus, band.level);
        SCOPED_TRACE("level " + std::to_string(band.level));
        EXPECT_EQ(s.aMin, band.lo);
        EXPECT_EQ(s.aMax, band.hi);
        // Since a never exceeds b, b can sit at the low end only when a does too. In a wide band
        // the sample may miss that pair, so only the limit is checked, not that it is reached.
        EXPECT_GE(s.bMin, band.lo);
        EXPECT_EQ(s.bMax, band.hi);
        EXPECT_EQ(s.kinds, kindsAt(band.level));
    }
}

TEST(ArithmeticGeneratorsTest, DivisionIsExactAndNeverShowsZero) {
    eng::Random::seed(23);
    DividedBy division;
    for (const Band& band : kDivisionBands) {
        const Seen s = sample(division, EnumOperationType::DividedBy, band.level);
        SCOPED_TRACE("level " + std::to_string(band.level));
        EXPECT_EQ(s.aMin, band.lo);
        EXPECT_EQ(s.aMax, band.hi);
        EXPECT_EQ(s.bMin, band.lo);
        EXPECT_EQ(s.bMax, band.hi);
        EXPECT_EQ(s.kinds, kindsAt(band.level));
    }
}

TEST(ArithmeticGeneratorsTest, DivisionTextSplitsIntoThreeBoxes) {
    using Boxes = std::array<std::string, 3>;
    struct Case {
        const char* text;
        Boxes boxes;
    };
    // A filled-in statement may hold a negative wrong option in any of the three places.
    const Case cases[] = {
        {"12-3-=?", {"12", "3", "=?"}},   {"?-4-=3", {"?", "4", "=3"}},      {"7", {"7", "", ""}},
        {"20-4-=-5", {"20", "4", "=-5"}}, {"20--4-=5", {"20", "-4", "=5"}},  {"-20-4-=5", {"-20", "4", "=5"}},
        {"-8--4-=-2", {"-8", "-4", "=-2"}}, {"12-3-", {"12", "3", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(DividedBy::splitDivision(c.text), c.boxes) << c.text;
    eng::Random::seed(24);
    DividedBy division;
    for (int i = 0; i < 300; ++i) {
        const QuestionDto q = division.GenerateQuestion(25, 100);
        EXPECT_EQ(std::count(q.Question.begin(), q.Question.end(), '-'), 2) << q.Question;
        EXPECT_EQ(DividedBy::splitDivision(q.Question)[2].substr(0, 1), "=") << q.Question;
    }
}

TEST(ArithmeticGeneratorsTest, MixedDrawsTheFourOperationsEquallyAndNeverReportsMixed) {
    eng::Random::seed(25);
    Mixed mixed;
    std::map<EnumOperationType, int> counts;
    const int rounds = 2000;
    for (int i = 0; i < rounds; ++i) {
        const QuestionDto q = mixed.GenerateQuestion(25, 100);
        counts[q.OperationType]++;
        // The decoder chooses its shapes by OperationType and knows none for Mixed, so a question
        // that reported Mixed would fail here.
        EXPECT_TRUE(QuestionDecoder::Decode(q).has_value()) << q.Question;
        EXPECT_EQ(q.Options.size(), 4u);
    }
    // This has to come before the loop below, because counts[op] adds a missing operation with
    // count 0 and would hide the gap in the size.
    ASSERT_EQ(counts.size(), 4u);
    for (auto op : {EnumOperationType::Plus, EnumOperationType::Minus, EnumOperationType::Multiply,
                    EnumOperationType::DividedBy})
        EXPECT_NEAR(counts[op], rounds / 4, 100) << toString(op);
}

TEST(ArithmeticGeneratorsTest, FactoryMakesTheGeneratorOfEachOperation) {
    eng::Random::seed(26);
    for (int value = 1; value <= 8; ++value) {
        const auto op = static_cast<EnumOperationType>(value);
        auto generator = QuestionFactory::Make(op);
        ASSERT_NE(generator, nullptr) << toString(op);
        const QuestionDto q = generator->GenerateQuestion(40, 100);
        if (op == EnumOperationType::Mixed) {
            // The Mixed generator reports the operation it drew, one of the values up to 4, and
            // not its own.
            EXPECT_LE(static_cast<int>(q.OperationType), 4);
        } else {
            EXPECT_EQ(q.OperationType, op);
        }
    }
    EXPECT_EQ(QuestionFactory::Make(EnumOperationType::None), nullptr);
    // 9 lies just past the last value that has a generator; the factory answers with null instead
    // of throwing.
    EXPECT_EQ(QuestionFactory::Make(static_cast<EnumOperationType>(9)), nullptr);
}

} // namespace
