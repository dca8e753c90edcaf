// Mixed questions: each call hands over to addition, subtraction, multiplication or division.
#pragma once
#include "questions/BaseQuestion.h"

class Mixed : public BaseQuestion<QuestionDto> {
public:
    /// A question of one of the four operations, drawn with equal chance; its
    /// OperationType is the drawn operation (1 to 4), never Mixed.
    QuestionDto GenerateQuestion(int Level, int MaxLevel) override;
};
