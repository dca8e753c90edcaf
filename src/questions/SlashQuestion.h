// What the three "/" operations share: exact division questions "{0}/{1}=?", "{0}/?={1}"
// and "?/{0}={1}", and the two rules by which they draw their numbers.
#pragma once
#include "questions/QuestionDto.h"

class SlashQuestion {
public:
    /// Writes the question of kind `kind` for the numbers a (0 or more) and b (above a):
    /// b is the divisor, a the quotient and a × b the dividend. Kind 0 asks the quotient
    /// ("12/4=?", answer 3), kind 1 the divisor ("12/?=3", answer 4), kind 2 the dividend
    /// ("?/4=3", answer 12). The divisor is never 0 because b > a >= 0.
    static void Write(QuestionDto& dto, int a, int b, int kind);

    /// The rule of DividedByOperation for the number `n`: a from n/5 to n - 1, then b
    /// from a + 1 to n + 4; kind 0 up to 10, 0 or 1 up to 20, any from 21.
    static void DrawSmall(int& a, int& b, int& kind, int n);

    /// The rule of MixedAndBrackets and Equation for the level share `p` (LevelShare):
    /// DrawSmall up to 30; above it a from p/2 to p - 1, then b from a + 1 to p + 4.
    static void DrawByShare(int& a, int& b, int& kind, int p);

    /// Level × 100 / MaxLevel rounded to the nearest whole number, a half to the even
    /// one; the level itself when `MaxLevel` is not positive.
    static int LevelShare(int Level, int MaxLevel);
};
