// The answer picker the end-to-end tests play with: it must find the one true option in every
// question layout the game shows, and refuse where a player could not be sure.
#include <gtest/gtest.h>

#include "support/QuestionSolver.h"

TEST(QuestionSolverTest, PicksTheOptionThatMakesTheQuestionTrue) {
    struct Case {
        std::string question;
        std::vector<std::string> options;
        int expected;
    };
    const Case cases[] = {
        {"3+4=?", {"6", "-1", "7", "8"}, 2},
        {"?-4=5", {"1", "-9", "10", "9"}, 3},
        {"?+5=2", {"3", "-3", "7", "-7"}, 1},            // a negative option
        {"6X?=12", {"-2", "2", "3", "6"}, 1},
        {"?/4=3", {"13", "11", "12", "3"}, 2},           // 13/4 is not 3
        {"(2+3)X?=10", {"3", "5", "-2", "2"}, 3},
        {"2+3X?=17", {"3", "5", "4", "7"}, 1},           // X before +
        {"?-(4-6)=5", {"7", "-3", "3", "1"}, 2},
        {QuestionSolver::fromDivision("12", "3", "=?"), {"-4", "36", "9", "4"}, 3},
        {QuestionSolver::fromDivision("12", "?", "=3"), {"3", "4", "36", "5"}, 1},
        {QuestionSolver::fromDivision("?", "4", "=3"), {"13", "7", "1", "12"}, 3},
        {"7/?=3", {"2", "3", "4", "1"}, -1},             // no option is right
        {"?X0=0", {"1", "2", "3", "4"}, -1},             // every option is right
        {"?/0=0", {"0", "1", "2", "3"}, -1},
        {"3+4=7", {"1", "2", "3", "4"}, -1},             // nothing to fill in
        {"3+=?", {"3", "4", "5", "6"}, -1},
        {"3+4=?", {"seven", "7a", "", "-"}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(QuestionSolver::solve(c.question, c.options), c.expected) << c.question;
}
