// Subtraction questions that never go below zero: "9-4=?", "9-?=5", "?-4=5".
#pragma once
#include "questions/BaseQuestion.h"

class Minus : public BaseQuestion<QuestionDto> {
public:
    /// `MaxLevel` is not used.
    QuestionDto GenerateQuestion(int Level, int MaxLevel) override;

private:
    /// Draws the two numbers and the place of the "?" for `Level`.
    void GenerateVarible(int& a, int& b, int& _questionType, int Level, int MaxLevel);
};
