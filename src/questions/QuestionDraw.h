// What every question generator draws and writes the same way: whole numbers in a closed range,
// the place of the "?", and a question written in one of its three forms.
#pragma once
#include <array>
#include <string>

#include "questions/QuestionDto.h"

class QuestionDraw {
public:
    /// One way to write a question: the text with "{0}" and "{1}" for the two numbers put in,
    /// and the number the "?" stands for.
    struct Form {
        const char* format;
        int first;
        int second;
        int answer;
    };

    /// Whole number from `from` to `to`, both ends possible.
    static int Draw(int from, int to);
    /// Which place holds the "?" (0 result, 1 second operand, 2 first operand): only the
    /// result up to 10, also the second operand from 11, any place from 21.
    static int DrawKind(int level);
    /// `format` with "{0}" and "{1}" replaced by the decimal texts of the two numbers.
    static std::string Fill(const std::string& format, int first, int second);
    /// Writes the form of `kind` (0, 1, or 2 for any other kind) as the question and its answer.
    static void Write(QuestionDto& dto, const std::array<Form, 3>& forms, int kind);
};
