// The ten numbers the English-numbers game plays in one level run.
#pragma once
#include <vector>

#include "questions/BaseQuestion.h"

class GenerateNumbers : public BaseQuestion<std::vector<int>> {
public:
    /// Up to level 10 the ten numbers from Level × 10 - 10 upwards, ascending; from level
    /// 11 ten different numbers from 0 to 99 in the order drawn. `MaxLevel` is not used.
    std::vector<int> GenerateQuestion(int Level, int MaxLevel) override;
};
