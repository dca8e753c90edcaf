// Exact division questions in the three-box layout "12-3-=?": dividend, divisor and
// "=" with the quotient, separated by "-".
#pragma once
#include <array>
#include <string>

#include "questions/BaseQuestion.h"

class DividedBy : public BaseQuestion<QuestionDto> {
public:
    /// `MaxLevel` is not used.
    QuestionDto GenerateQuestion(int Level, int MaxLevel) override;

    /// The three boxes of a division question: the text before the first "-", between the
    /// two, and after the second ("12-3-=?" gives "12", "3", "=?"); boxes past the text are "".
    /// A number written in a box may carry its own minus sign: "-8--4-=-2" gives "-8", "-4",
    /// "=-2".
    static std::array<std::string, 3> splitDivision(const std::string& question);

private:
    /// Draws the two numbers and the place of the "?" for `Level`.
    void GenerateVarible(int& a, int& b, int& _questionType, int Level, int MaxLevel);
};
