// Picks the answer of a shown question by working the arithmetic out, independently of the
// generators, so a test plays the game the way a child would: by reading the screen.
#pragma once
#include <optional>
#include <string>
#include <vector>

class QuestionSolver {
public:
    /// The index of the one option that, put in place of "?", makes `shown` true, for example
    /// "3+4=?", "?-4=5", "6X?=12", "?/4=3", "(2+3)X?=10", or as the screen shows them
    /// ("6 × ? = 12", "? ÷ 4 = 3", option "−4"). -1 when no option does or more than one does
    /// (a question a player could not answer for sure).
    static int solve(const std::string& shown, const std::vector<std::string>& shownOptions);

    /// The division layout's three pieces ("12", "3", "?" or "?", "4", "3"; the result with or
    /// without its "=") as one question.
    static std::string fromDivision(const std::string& dividend, const std::string& divisor, const std::string& result);

    /// Whether `shown` (both sides of one "=", integers, + - X / or the screen's signs, and
    /// brackets) holds; empty when it cannot be read or divides by zero. Division is exact:
    /// 7/2 is not 3.
    static std::optional<bool> holds(const std::string& shown);
};
