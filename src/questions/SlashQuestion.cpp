// Exact division questions written with "/" and their number rules.
#include "questions/SlashQuestion.h"

#include "questions/QuestionDraw.h"

// Draws a quotient and a larger divisor, then multiplies them into the dividend, so every division
// comes out exact.
void SlashQuestion::Write(QuestionDto& dto, int a, int b, int kind) {
    // Kind 1 comes only from n = 11 on, where a >= 2: "0/?=0" would have no single answer.
    QuestionDraw::Write(dto, {{{"{0}/{1}=?", a * b, b, a}, {"{0}/?={1}", a * b, a, b}, {"?/{0}={1}", b, a, a * b}}},
                        kind);
}

void SlashQuestion::DrawSmall(int& a, int& b, int& kind, int n) {
    a = QuestionDraw::Draw(n / 5, n - 1);
    // Since a is at most n - 1, this range is never empty.
    b = QuestionDraw::Draw(a + 1, n + 4);
    kind = QuestionDraw::DrawKind(n);
}

void SlashQuestion::DrawByShare(int& a, int& b, int& kind, int p) {
    // The lower end of a jumps here: share 30 starts at 6, share 31 at 15.
    if (p <= 30) {
        DrawSmall(a, b, kind, p);
        return;
    }
    a = QuestionDraw::Draw(p / 2, p - 1);
    b = QuestionDraw::Draw(a + 1, p + 4);
    kind = QuestionDraw::DrawKind(p);
}

int SlashQuestion::LevelShare(int Level, int MaxLevel) {
    if (MaxLevel <= 0) return Level;
    // Widened before multiplying, so a large level cannot overflow int.
    const long long numerator = static_cast<long long>(Level) * 100;
    long long share = numerator / MaxLevel;
    const long long rest = numerator % MaxLevel;
    // Level 1 of 8 is 12.5 and stays 12; level 3 of 8 is 37.5 and becomes 38.
    if (rest * 2 > MaxLevel || (rest * 2 == MaxLevel && share % 2 != 0)) ++share;
    return static_cast<int>(share);
}
