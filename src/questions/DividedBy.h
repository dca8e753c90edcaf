// Exact division questions in the three-box layout "12-3-=?": dividend, divisor and
// "=" with the quotient, separated by "-".
#pragma once
#include "questions/BaseQuestion.h"

class DividedBy : public BaseQuestion<QuestionDto> {
public:
    /// `MaxLevel` is not used.
    QuestionDto GenerateQuestion(int Level, int MaxLevel) override;

private:
    /// Draws the two numbers and the place of the "?" for `Level`.
    void GenerateVarible(int& a, int& b, int& _questionType, int Level, int MaxLevel);
};
