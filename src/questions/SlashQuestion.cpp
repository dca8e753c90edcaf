// Exact division questions written with "/" and their number rules.
#include "questions/SlashQuestion.h"

#include "engine/Random.h"

namespace {
int draw(int from, int to) { return eng::Random::range(from, to + 1); }

int drawKind(int n) {
    if (n <= 10) return 0;
    return n <= 20 ? draw(0, 1) : draw(0, 2);
}

std::string fill(std::string format, int first, int second) {
    format.replace(format.find("{0}"), 3, std::to_string(first));
    format.replace(format.find("{1}"), 3, std::to_string(second));
    return format;
}
} // namespace

void SlashQuestion::Write(QuestionDto& dto, int a, int b, int kind) {
    switch (kind) {
    case 0:
        dto.Question = fill("{0}/{1}=?", a * b, b);
        dto.Anwers = a;
        break;
    case 1:
        // Kind 1 comes only from n = 11 on, where a >= 2: "0/?=0" would have no single answer.
        dto.Question = fill("{0}/?={1}", a * b, a);
        dto.Anwers = b;
        break;
    default:
        dto.Question = fill("?/{0}={1}", b, a);
        dto.Anwers = a * b;
        break;
    }
}

void SlashQuestion::DrawSmall(int& a, int& b, int& kind, int n) {
    a = draw(n / 5, n - 1);
    b = draw(a + 1, n + 4);
    kind = drawKind(n);
}

void SlashQuestion::DrawByShare(int& a, int& b, int& kind, int p) {
    if (p <= 30) {
        DrawSmall(a, b, kind, p);
        return;
    }
    a = draw(p / 2, p - 1);
    b = draw(a + 1, p + 4);
    kind = drawKind(p);
}

int SlashQuestion::LevelShare(int Level, int MaxLevel) {
    if (MaxLevel <= 0) return Level;
    const long long numerator = static_cast<long long>(Level) * 100;
    long long share = numerator / MaxLevel;
    const long long rest = numerator % MaxLevel;
    if (rest * 2 > MaxLevel || (rest * 2 == MaxLevel && share % 2 != 0)) ++share;
    return static_cast<int>(share);
}
