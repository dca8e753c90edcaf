// Subtraction: the minuend b is drawn no smaller than a, so nothing shown is negative.
#include "questions/Minus.h"

QuestionDto Minus::GenerateQuestion(int Level, int MaxLevel) {
    QuestionDto dto;
    int a = 0, b = 0, kind = 0;
    GenerateVarible(a, b, kind, Level, MaxLevel);
    switch (kind) {
    case 0:
        dto.Question = Fill("{0}-{1}=?", b, a);
        dto.Anwers = b - a;
        break;
    case 1:
        dto.Question = Fill("{0}-?={1}", b, b - a);
        dto.Anwers = a;
        break;
    default:
        dto.Question = Fill("?-{0}={1}", a, b - a);
        dto.Anwers = b;
        break;
    }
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
