// Mixed questions come from a fresh generator of the drawn operation.
#include "questions/Mixed.h"

#include "questions/DividedBy.h"
#include "questions/Minus.h"
#include "questions/Multiply.h"
#include "questions/Plus.h"

// Draws one of four operations and lets a temporary generator of that kind do all the work. The
// options arrive already mixed, so AnwersMixed is not called again here.
QuestionDto Mixed::GenerateQuestion(int Level, int MaxLevel) {
    const int drawn = Draw(1, 4);
    QuestionDto dto;
    switch (drawn) {
    case 1: dto = Plus().GenerateQuestion(Level, MaxLevel); break;
    case 2: dto = Minus().GenerateQuestion(Level, MaxLevel); break;
    case 3: dto = Multiply().GenerateQuestion(Level, MaxLevel); break;
    default: dto = DividedBy().GenerateQuestion(Level, MaxLevel); break;
    }
    // The cast works only while the case numbers above equal the enumerators' values.
    dto.OperationType = static_cast<EnumOperationType>(drawn);
    return dto;
}
