// One generator class per operation from Plus to Equation.
#include "questions/QuestionFactory.h"

#include "questions/DividedBy.h"
#include "questions/DividedByOperation.h"
#include "questions/Equation.h"
#include "questions/Minus.h"
#include "questions/Mixed.h"
#include "questions/MixedAndBrackets.h"
#include "questions/Multiply.h"
#include "questions/Plus.h"

// Maps an operation to a newly made generator, which the caller then owns. The result is held by
// its base type, so deleting it relies on the virtual destructor of BaseQuestion.
std::unique_ptr<BaseQuestion<QuestionDto>> QuestionFactory::Make(EnumOperationType operation) {
    switch (operation) {
    case EnumOperationType::Plus: return std::make_unique<Plus>();
    case EnumOperationType::Minus: return std::make_unique<Minus>();
    case EnumOperationType::Multiply: return std::make_unique<Multiply>();
    case EnumOperationType::DividedBy: return std::make_unique<DividedBy>();
    case EnumOperationType::Mixed: return std::make_unique<Mixed>();
    case EnumOperationType::DividedByOperation: return std::make_unique<DividedByOperation>();
    case EnumOperationType::MixedAndBrackets: return std::make_unique<MixedAndBrackets>();
    case EnumOperationType::Equation: return std::make_unique<Equation>();
    // With None listed and no default, a compiler that checks enum switches can warn when a new
    // operation has no case.
    case EnumOperationType::None: break;
    }
    // Also reached by a value that matches no enumerator, so callers must check for null.
    return nullptr;
}
