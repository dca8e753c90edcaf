// Equations "{0}/{1}=?", "{0}/?={1}", "?/{0}={1}" whose numbers follow the level's share of the last level.
#include "questions/Equation.h"

#include "questions/SlashQuestion.h"

// Turns the level into its share of the last level, draws the numbers and the unknown's place from
// it, then writes the question. The options come last because AnwersMixed builds them around the
// finished answer.
QuestionDto Equation::GenerateQuestion(int Level, int MaxLevel) {
    QuestionDto dto;
    int a = 0, b = 0, kind = 0;
    GenerateVarible(a, b, kind, Level, MaxLevel);
    SlashQuestion::Write(dto, a, b, kind);
    dto.OperationType = EnumOperationType::Equation;
    AnwersMixed(dto);
    return dto;
}

void Equation::GenerateVarible(int& a, int& b, int& _questionType, int Level, int MaxLevel) {
    // Level 5 of 20 gives share 25, so a lies from 5 to 24 and b from a + 1 to 29.
    SlashQuestion::DrawByShare(a, b, _questionType, SlashQuestion::LevelShare(Level, MaxLevel));
}
