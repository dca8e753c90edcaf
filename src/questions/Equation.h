// Equations with one unknown written with "/", numbers scaled by the level's share of the
// last level.
#pragma once
#include "questions/BaseQuestion.h"

class Equation : public BaseQuestion<QuestionDto> {
public:
    /// An exact division "{0}/{1}=?", "{0}/?={1}" or "?/{0}={1}" (see SlashQuestion).
    /// The numbers follow Level × 100 / MaxLevel rather than the level itself.
    QuestionDto GenerateQuestion(int Level, int MaxLevel) override;

private:
    void GenerateVarible(int& a, int& b, int& _questionType, int Level, int MaxLevel);
};
