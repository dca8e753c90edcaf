// Base of every question generator, and the one rule for answer options; the draws and forms
// the generators share come from QuestionDraw.
#pragma once
#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "questions/QuestionDraw.h"
#include "questions/QuestionDto.h"

/// `T` is what a generator produces: a QuestionDto, a list of numbers, a bubble model.
template <class T>
class BaseQuestion : protected QuestionDraw {
public:
    virtual ~BaseQuestion() = default;

    /// A new question for `Level` (1 to `MaxLevel`); `MaxLevel` is the game type's LevelMaxCount.
    virtual T GenerateQuestion(int Level, int MaxLevel) = 0;

    /// Replaces `questionDto.Options` by the right answer and three wrong ones, each wrong
    /// one drawn from Anwers - 10 to Anwers + 9 and redrawn while it repeats a text already
    /// there, all four in a uniformly random order.
    void AnwersMixed(QuestionDto& questionDto) const {
        const int answer = questionDto.Anwers;
        std::vector<std::string> working{questionDto.CharAnwers()};
        for (int i = 0; i < 3; ++i) {
            std::string wrong;
            do {
                wrong = std::to_string(eng::Random::range(answer - 10, answer + 10));
            } while (std::find(working.begin(), working.end(), wrong) != working.end());
            working.push_back(wrong);
        }

        questionDto.Options = {};
        // Seeded from the shared source, so a seeded run deals the same order again.
        std::mt19937 order(static_cast<std::mt19937::result_type>(eng::Random::nextSeed()));
        while (!working.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, working.size() - 1);
            const std::size_t index = pick(order);
            questionDto.Options.push_back(working[index]);
            working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
};
