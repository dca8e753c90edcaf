// Subtraction: the minuend b is drawn no smaller than a, so nothing shown is negative.
#include "questions/Minus.h"

QuestionDto Minus::GenerateQuestion(int Level, int MaxLevel) {
    QuestionDto dto;
    int a = 0, b = 0, kind = 0;
    GenerateVarible(a, b, kind, Level, MaxLevel);
    Write(dto, {{{"{0}-{1}=?", b, a, b - a}, {"{0}-?={1}", b, b - a, a}, {"?-{0}={1}", a, b - a, b}}}, kind);
    dto.OperationType = EnumOperationType::Minus;
    AnwersMixed(dto);
    return dto;
}

void Minus::GenerateVarible(int& a, int& b, int& _questionType, int Level, int) {
    const int top = Level <= 10 ? Level + 4 : Level - 1;
    a = Draw(Level / 5, top);
    b = Draw(a, top);
    _questionType = DrawKind(Level);
}
