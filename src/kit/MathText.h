// Questions and numbers as a child reads them on screen: "14X?=364" shows as "14 × ? = 364",
// "?/4=3" as "? ÷ 4 = 3" and "-4" as "−4" (the minus sign). Only what is drawn changes: the
// question record, the stored data and the practice sheets keep their own forms.
#pragma once
#include <string>

class MathText {
public:
    /// × for X, ÷ for /, the minus sign for -, and a space on each side of + − × ÷ and =; a
    /// minus at the start, after an operator or after "(" is a sign and keeps to its number.
    static std::string shown(const std::string& text);
};
