// The answer options: four distinct texts, one right, three near it, in a uniform order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Random.h"
#include "questions/Plus.h"

namespace {

// Checks how a right answer becomes four shuffled option texts. The helper puts an answer into a
// blank QuestionDto and lets a temporary Plus fill Options, so a result depends on the answer and
// on the current state of eng::Random. Tests that draw seed that shared state first, which makes
// their samples repeatable. Ranges, positions and fairness are then judged over many draws, while
// CharAnwers gives the text that marks the right option.
QuestionDto mixed(int answer) {
    QuestionDto dto;
    dto.Anwers = answer;
    Plus().AnwersMixed(dto);
    return dto;
}

TEST(AnwersMixedTest, FourDistinctOptionsOneRightTheOthersFromTenBelowToNineAbove) {
    eng::Random::seed(11);
    for (int answer : {0, 3, 9, 10, 100, 9801, -7}) {
        std::set<int> wrongSeen;
        for (int round = 0; round < 400; ++round) {
            const QuestionDto dto = mixed(answer);
            ASSERT_EQ(dto.Options.size(), 4u);
            EXPECT_EQ(std::set<std::string>(dto.Options.begin(), dto.Options.end()).size(), 4u);
            EXPECT_EQ(std::count(dto.Options.begin(), dto.Options.end(), dto.CharAnwers()), 1);
            for (const std::string& option : dto.Options) {
                if (option == dto.CharAnwers()) continue;
                const int value = std::stoi(option);
                // std::stoi also accepts forms such as "+5" or "05"; turning the number back into
                // text and comparing rejects them.
                EXPECT_EQ(std::to_string(value), option) << "plain decimal text";
                EXPECT_GE(value, answer - 10);
                EXPECT_LE(value, answer + 9);
                wrongSeen.insert(value);
            }
        }
        // Every one of the 19 wrong values turns up, the range's ends included.
        EXPECT_EQ(wrongSeen.size(), 19u) << answer;
        // For answer 3 the range runs from -7 to 12, which is 20 integers; leaving out 3 itself
        // gives the 19.
        EXPECT_TRUE(wrongSeen.count(answer - 10) && wrongSeen.count(answer + 9)) << answer;
    }
}

TEST(AnwersMixedTest, RightAnswerStandsAtEachPositionAboutAQuarterOfTheTime) {
    eng::Random::seed(12);
    std::map<std::size_t, int> at;
    const int rounds = 4000;
    for (int i = 0; i < rounds; ++i) {
        const QuestionDto dto = mixed(25);
        // A missing "25" would make find return the end, index 4, and that fifth key would break
        // the size check below.
        at[static_cast<std::size_t>(std::find(dto.Options.begin(), dto.Options.end(), "25") - dto.Options.begin())]++;
    }
    ASSERT_EQ(at.size(), 4u);
    for (const auto& [position, count] : at) {
        // An even split is 1000 per position; the strict limits accept 851 to 1149.
        EXPECT_GT(count, rounds / 4 - 150) << position;
        EXPECT_LT(count, rounds / 4 + 150) << position;
    }
}

TEST(AnwersMixedTest, SecondCallReplacesTheOptionsAndLeavesTheRestAlone) {
    eng::Random::seed(13);
    QuestionDto dto;
    dto.Question = "2+3=?";
    dto.Anwers = 5;
    dto.OperationType = EnumOperationType::Plus;
    Plus mixer;
    mixer.AnwersMixed(dto);
    const auto first = dto.Options;
    bool changed = false;
    // One new draw may repeat the first by chance, so up to 20 are tried and the loop stops at the
    // first difference.
    for (int i = 0; i < 20 && !changed; ++i) {
        mixer.AnwersMixed(dto);
        ASSERT_EQ(dto.Options.size(), 4u);
        changed = dto.Options != first;
    }
    EXPECT_TRUE(changed) << "a new draw each call";
    EXPECT_EQ(dto.Question, "2+3=?");
    EXPECT_EQ(dto.Anwers, 5);
    EXPECT_EQ(dto.OperationType, EnumOperationType::Plus);
}

TEST(AnwersMixedTest, SameSeedDealsTheSameOptionsInTheSameOrder) {
    eng::Random::seed(99);
    const auto first = mixed(40).Options;
    // The first call moved the random state on, so the seed has to be set again before the second.
    eng::Random::seed(99);
    EXPECT_EQ(mixed(40).Options, first);
}

TEST(AnwersMixedTest, CharAnwersIsPlainDecimalText) {
    QuestionDto dto;
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{{-7, "-7"}, {1000, "1000"}, {0, "0"}}) {
        dto.Anwers = value;
        EXPECT_EQ(dto.CharAnwers(), text);
    }
    EXPECT_TRUE(QuestionDto{}.Options.empty()) << "no options before they are mixed";
}

} // namespace
