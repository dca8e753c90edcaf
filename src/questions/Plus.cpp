// Operands of addition grow with the level; the "?" moves to the operands from level 11.
#include "questions/Plus.h"

QuestionDto Plus::GenerateQuestion(int Level, int MaxLevel) {
    QuestionDto dto;
    int a = 0, b = 0, kind = 0;
    GenerateVarible(a, b, kind, Level, MaxLevel);
    Write(dto, {{{"{0}+{1}=?", a, b, a + b}, {"{0}+?={1}", a, a + b, b}, {"?+{0}={1}", b, a + b, a}}}, kind);
    dto.OperationType = EnumOperationType::Plus;
    AnwersMixed(dto);
    return dto;
}

void Plus::GenerateVarible(int& a, int& b, int& _questionType, int Level, int) {
    // Widest at level 10 (up to 14); from level 11 the top is Level - 1.
    const int top = Level <= 10 ? Level + 4 : Level - 1;
    a = Draw(Level / 5, top);
    b = Draw(Level / 5, top);
    _questionType = DrawKind(Level);
}
