// Multiplication questions with the sign "X": "3X4=?", "3X?=12", "?X4=12".
#pragma once
#include "questions/BaseQuestion.h"

class Multiply : public BaseQuestion<QuestionDto> {
public:
    /// `MaxLevel` is not used.
    QuestionDto GenerateQuestion(int Level, int MaxLevel) override;

private:
    /// Draws the two numbers and the place of the "?" for `Level`.
    void GenerateVarible(int& a, int& b, int& _questionType, int Level, int MaxLevel);
};
