/*
 * Works out shown arithmetic with a small recursive-descent parser over exact fractions. solve
 * puts each option in place of the question mark and asks holds whether the equation is then true;
 * holds swaps the screen's signs for plain ones, splits the text at its single equals sign and has
 * one Parser read each side. Unreadable text and division by zero travel up as an empty optional,
 * which solve counts as no match.
 */
#include "support/QuestionSolver.h"

#include <cctype>
#include <cstring>
#include <utility>
#include <cstdlib>
#include <numeric>

namespace {
// Exact fractions, so that "?/4=3" is not met by 13 the way integer division would.
struct Fraction {
    // Kept in lowest terms with a positive den, so that the memberwise == below compares values:
    // 6/4 and 3/2 are both stored as 3 and 2.
    long long num = 0, den = 1;
    static std::optional<Fraction> make(long long n, long long d) {
        if (d == 0) return std::nullopt;
        if (d < 0) n = -n, d = -d;
        long long g = std::gcd(n < 0 ? -n : n, d);
        if (g > 1) n /= g, d /= g;
        return Fraction{n, d};
    }
    bool operator==(const Fraction&) const = default;
};

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    // Reading must reach the end of the text, so leftovers such as the bracket in "3+4)" make the
    // whole side unreadable.
    std::optional<Fraction> whole() {
        auto v = expr();
        skip();
        if (!v || i_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void skip() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    bool take(char c) {
        skip();
        if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
        return false;
    }
    bool takeTimes() { return take('X') || take('x') || take('*'); }

    // Folds terms from the left as it reads them, so 7-4-2 is (7-4)-2 = 1.
    std::optional<Fraction> expr() {
        auto v = term();
        while (v) {
            if (take('+')) {
                auto r = term();
                if (!r) return std::nullopt;
                v = Fraction::make(v->num * r->den + r->num * v->den, v->den * r->den);
            } else if (take('-')) {
                auto r = term();
                if (!r) return std::nullopt;
                v = Fraction::make(v->num * r->den - r->num * v->den, v->den * r->den);
            } else {
                break;
            }
        }
        return v;
    }

    // Binds tighter than expr, which calls it for each operand: 2+3X5 is 2+15 = 17.
    std::optional<Fraction> term() {
        auto v = unary();
        while (v) {
            if (takeTimes()) {
                auto r = unary();
                if (!r) return std::nullopt;
                v = Fraction::make(v->num * r->num, v->den * r->den);
            } else if (take('/')) {
                auto r = unary();
                if (!r) return std::nullopt;
                // Multiplies by the reciprocal; a zero divisor becomes a zero denominator, make
                // returns empty and the loop ends.
                v = Fraction::make(v->num * r->den, v->den * r->num);
            } else {
                break;
            }
        }
        return v;
    }

    // Calls itself after a minus, so signs may pile up: "3--4" reads as 7.
    std::optional<Fraction> unary() {
        if (take('-')) {
            auto v = unary();
            if (!v) return std::nullopt;
            return Fraction{-v->num, v->den};
        }
        return primary();
    }

    std::optional<Fraction> primary() {
        if (take('(')) {
            auto v = expr();
            if (!v || !take(')')) return std::nullopt;
            return v;
        }
        skip();
        const std::size_t from = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        // Fails where a number is missing, as after the plus in "3+", and caps the length at 12
        // digits so that stoll cannot overflow.
        if (i_ == from || i_ - from > 12) return std::nullopt;
        return Fraction{std::stoll(s_.substr(from, i_ - from)), 1};
    }

    // A reference, so the text must outlive the parser; in holds the substr temporary lasts until
    // whole() has returned.
    const std::string& s_;
    std::size_t i_ = 0;
};

/// The screen's signs (× ÷ and the minus sign) in the plain forms the parser reads.
std::string plain(std::string s) {
    const std::pair<const char*, const char*> signs[] = {{"\xC3\x97", "X"}, {"\xC3\xB7", "/"}, {"\xE2\x88\x92", "-"}};
    for (const auto& [sign, ascii] : signs)
        for (std::size_t at; (at = s.find(sign)) != std::string::npos;) s.replace(at, std::strlen(sign), ascii);
    return s;
}

bool isInteger(const std::string& s) {
    // A lone "-" is not skipped as a sign, so it fails the digit test below.
    std::size_t i = s.size() > 1 && s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}
} // namespace

std::optional<bool> QuestionSolver::holds(const std::string& shown) {
    const std::string equation = plain(shown);
    const std::size_t eq = equation.find('=');
    if (eq == std::string::npos || equation.find('=', eq + 1) != std::string::npos) return std::nullopt;
    auto left = Parser(equation.substr(0, eq)).whole();
    auto right = Parser(equation.substr(eq + 1)).whole();
    if (!left || !right) return std::nullopt;
    return *left == *right;
}

// rfind from position 0 can match only at the start, so "?" and "=?" as the result both give
// 12/3=?.
std::string QuestionSolver::fromDivision(const std::string& dividend, const std::string& divisor,
                                         const std::string& result) {
    // The result box shows "?" or the number; the question's own form has "=" before it.
    return dividend + "/" + divisor + (result.rfind('=', 0) == 0 ? "" : "=") + result;
}

int QuestionSolver::solve(const std::string& shown, const std::vector<std::string>& shownOptions) {
    const std::string question = plain(shown);
    std::vector<std::string> options;
    for (const std::string& o : shownOptions) options.push_back(plain(o));
    const std::size_t mark = question.find('?');
    if (mark == std::string::npos || question.find('?', mark + 1) != std::string::npos) return -1;
    int found = -1;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        if (!isInteger(options[i])) continue;
        std::string filled = question;
        // The brackets keep the option from joining digits beside the mark: "1?" with 3 becomes
        // 1(3), which does not parse, and not 13.
        filled.replace(mark, 1, "(" + options[i] + ")");
        if (holds(filled).value_or(false)) {
            // A second match makes the answer ambiguous, even when it is the same number listed
            // twice.
            if (found >= 0) return -1;
            found = i;
        }
    }
    return found;
}
