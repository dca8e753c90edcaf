// Number sets of the English-numbers game: one decade per early level, then random picks.
#include "questions/GenerateNumbers.h"

#include <algorithm>

std::vector<int> GenerateNumbers::GenerateQuestion(int Level, int) {
    std::vector<int> numbers;
    numbers.reserve(10);
    if (Level <= 10) {
        for (int n = Level * 10 - 10; n < Level * 10; ++n) numbers.push_back(n);
        return numbers;
    }
    while (numbers.size() < 10) {
        const int n = eng::Random::range(0, 100);
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    return numbers;
}
