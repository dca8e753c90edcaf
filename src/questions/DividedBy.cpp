// Division without remainder: the dividend is made as divisor a times quotient b.
#include "questions/DividedBy.h"

#include <algorithm>

QuestionDto DividedBy::GenerateQuestion(int Level, int MaxLevel) {
    QuestionDto dto;
    int a = 0, b = 0, kind = 0;
    do {
        GenerateVarible(a, b, kind, Level, MaxLevel);
    } while (a == 0 || b == 0);
    Write(dto, {{{"{0}-{1}-=?", a * b, a, b}, {"{0}-?-={1}", a * b, a, b}, {"?-{0}-={1}", a, b, a * b}}}, kind);
    dto.OperationType = EnumOperationType::DividedBy;
    AnwersMixed(dto);
    return dto;
}

std::array<std::string, 3> DividedBy::splitDivision(const std::string& question) {
    std::array<std::string, 3> boxes;
    std::size_t box = 0;
    for (char c : question) {
        // A "-" that opens a box, or stands after the "=", is a number's sign; the last box
        // takes the rest of the text as it is.
        const bool separator = c == '-' && box + 1 < boxes.size() && !boxes[box].empty();
        if (separator) ++box;
        else boxes[box] += c;
    }
    return boxes;
}

void DividedBy::GenerateVarible(int& a, int& b, int& _questionType, int Level, int) {
    // Below level 1 every range could be {0} and the redraw would never end.
    Level = std::max(Level, 1);
    int from = Level / 5;
    int top = Level - 1;
    if (Level <= 10) top = Level + 4;
    else if (Level > 30) from = 1;
    a = Draw(from, top);
    b = Draw(from, top);
    _questionType = DrawKind(Level);
}
