#include "kit/ParentGateQuestion.h"

#include <string>

#include "engine/Random.h"

ParentGateQuestion ParentGateQuestion::Draw(const ParentGateQuestion* previous) {
    for (;;) {
        ParentGateQuestion q(eng::Random::range(kSmallest, kLargest + 1), eng::Random::range(kSmallest, kLargest + 1));
        if (!previous || !(q == *previous)) return q;
    }
}

std::string ParentGateQuestion::Word(int n) {
    static const char* const words[] = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    return n >= 0 && n <= 9 ? words[n] : std::to_string(n);
}

std::string ParentGateQuestion::text() const {
    std::string first = Word(a_);
    // The sentence starts with a capital; "üç" is the one word whose first letter is not ASCII.
    if (first == "üç") first = "Üç";
    else if (!first.empty() && first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 'a' + 'A');
    return first + " kere " + Word(b_) + " kaç eder?";
}
