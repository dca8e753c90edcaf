// Division with "/": a from Level/5 to Level - 1, the divisor b above it up to Level + 4.
#include "questions/DividedByOperation.h"

#include "questions/SlashQuestion.h"

QuestionDto DividedByOperation::GenerateQuestion(int Level, int MaxLevel) {
    QuestionDto dto;
    int a = 0, b = 0, kind = 0;
    GenerateVarible(a, b, kind, Level, MaxLevel);
    SlashQuestion::Write(dto, a, b, kind);
    dto.OperationType = EnumOperationType::DividedByOperation;
    AnwersMixed(dto);
    return dto;
}

void DividedByOperation::GenerateVarible(int& a, int& b, int& _questionType, int Level, int) {
    SlashQuestion::DrawSmall(a, b, _questionType, Level);
}
