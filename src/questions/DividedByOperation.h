// Division written with "/", numbers scaled by the level.
#pragma once
#include "questions/BaseQuestion.h"

class DividedByOperation : public BaseQuestion<QuestionDto> {
public:
    /// An exact division "{0}/{1}=?", "{0}/?={1}" or "?/{0}={1}" (see SlashQuestion).
    /// `MaxLevel` is not used.
    QuestionDto GenerateQuestion(int Level, int MaxLevel) override;

private:
    void GenerateVarible(int& a, int& b, int& _questionType, int Level, int MaxLevel);
};
