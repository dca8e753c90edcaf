// Factors grow with the level like the operands of addition.
#include "questions/Multiply.h"

// Draws two factors and the unknown's place, writes the matching form with its answer, then mixes
// options around that answer.
QuestionDto Multiply::GenerateQuestion(int Level, int MaxLevel) {
    QuestionDto dto;
    int a = 0, b = 0, kind = 0;
    GenerateVarible(a, b, kind, Level, MaxLevel);
    Write(dto, {{{"{0}X{1}=?", a, b, a * b}, {"{0}X?={1}", a, a * b, b}, {"?X{0}={1}", b, a * b, a}}}, kind);
    dto.OperationType = EnumOperationType::Multiply;
    AnwersMixed(dto);
    return dto;
}

void Multiply::GenerateVarible(int& a, int& b, int& _questionType, int Level, int) {
    const int top = Level <= 10 ? Level + 4 : Level - 1;
    // Level 10 draws factors from 2 to 14, level 11 from 2 to 10. Forms with a hidden factor start
    // at level 11, where no factor can be 0, so "0X?=0" never appears.
    a = Draw(Level / 5, top);
    b = Draw(Level / 5, top);
    _questionType = DrawKind(Level);
}
