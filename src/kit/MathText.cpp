// The on-screen form of questions and numbers.
#include "kit/MathText.h"

namespace {
constexpr const char* kTimes = "\xC3\x97"; // ×
constexpr const char* kDivide = "\xC3\xB7"; // ÷
constexpr const char* kMinus = "\xE2\x88\x92"; // −
} // namespace

// Reads the text byte by byte and builds the result in `out`. "5--3" becomes "5 − −3": the first
// minus follows a value and is spaced as an operator, the second follows an operator and stays
// with the 3.
std::string MathText::shown(const std::string& text) {
    std::string out;
    // A value (number, "?" or ")") ends just before: a "-" now is a binary minus.
    bool afterValue = false;
    // Trailing spaces go first, so two operators in a row are parted by one space, not two.
    auto binary = [&out](const char* op) {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += ' ';
        out += op;
        out += ' ';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        // ÷ takes two bytes in UTF-8. The extra step of `i` passes the second one, which the last
        // branch would otherwise copy as a stray byte.
        if (text.compare(i, 2, kDivide) == 0) {
            binary(kDivide);
            afterValue = false;
            ++i;
        } else if (c == '+' || c == '=') {
            binary(c == '+' ? "+" : "=");
            afterValue = false;
        } else if (c == 'X' || c == 'x' || c == '*') {
            binary(kTimes);
            afterValue = false;
        } else if (c == '/' || c == ':') {
            binary(kDivide);
            afterValue = false;
        } else if (c == '-') {
            if (afterValue) binary(kMinus);
            else out += kMinus;
            afterValue = false;
        } else {
            out += c;
            // After "(" no value has ended yet, so the minus in "(-3" is a sign; after ")" it is
            // an operator.
            afterValue = c != '(';
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}
