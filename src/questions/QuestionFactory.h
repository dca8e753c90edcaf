// The operation-to-generator table of the arithmetic games.
#pragma once
#include <memory>

#include "model/EnumOperationType.h"
#include "questions/BaseQuestion.h"

class QuestionFactory {
public:
    /// The generator of `operation` (Plus to Equation), or nullptr for None and unknown values.
    static std::unique_ptr<BaseQuestion<QuestionDto>> Make(EnumOperationType operation);
};
