// One arithmetic question: its text with a single "?", the right answer, four options.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/EnumOperationType.h"

class QuestionDto {
public:
    /// The question as shown, for example "7+5=?"; "?" marks the missing number.
    std::string Question;
    /// The number that, written in place of "?", makes the question true.
    std::int32_t Anwers = 0;
    /// Four distinct texts in the order shown, one of them CharAnwers; empty until
    /// AnwersMixed fills it.
    std::vector<std::string> Options;
    /// The operation that wrote the question; a Mixed question carries the one drawn (1 to 4).
    EnumOperationType OperationType = EnumOperationType::None;

    /// Anwers as decimal text, "-" in front when negative, no grouping.
    std::string CharAnwers() const { return std::to_string(Anwers); }
};
