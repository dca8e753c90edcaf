// Test helper: reads the numbers back out of a generated question and checks that its
// answer makes it true, so tests can look at the ranges the generators drew from.
#pragma once
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "questions/QuestionDto.h"

struct Decoded {
    int a = 0;
    int b = 0;
    int kind = 0;
};

class QuestionDecoder {
public:
    /// a and b as the generator drew them, or none when the text or the answer is wrong.
    static std::optional<Decoded> Decode(const QuestionDto& q) {
        // "12-3-=?" becomes the shape "N-N-=?" and the numbers {12, 3}.
        std::string shape;
        std::vector<long long> n;
        for (std::size_t i = 0; i < q.Question.size();) {
            if (std::isdigit(static_cast<unsigned char>(q.Question[i]))) {
                std::size_t end = i;
                while (end < q.Question.size() && std::isdigit(static_cast<unsigned char>(q.Question[end]))) ++end;
                n.push_back(std::stoll(q.Question.substr(i, end - i)));
                shape += 'N';
                i = end;
            } else {
                shape += q.Question[i++];
            }
        }
        const long long x = q.Anwers;
        auto result = [](long long a, long long b, int kind) {
            return std::optional<Decoded>(Decoded{static_cast<int>(a), static_cast<int>(b), kind});
        };
        switch (q.OperationType) {
        case EnumOperationType::Plus:
            if (shape == "N+N=?" && x == n[0] + n[1]) return result(n[0], n[1], 0);
            if (shape == "N+?=N" && n[0] + x == n[1]) return result(n[0], x, 1);
            if (shape == "?+N=N" && x + n[0] == n[1]) return result(x, n[0], 2);
            break;
        case EnumOperationType::Minus:
            if (shape == "N-N=?" && x == n[0] - n[1]) return result(n[1], n[0], 0);
            if (shape == "N-?=N" && n[0] - x == n[1]) return result(x, n[0], 1);
            if (shape == "?-N=N" && x - n[0] == n[1]) return result(n[0], x, 2);
            break;
        case EnumOperationType::Multiply:
            if (shape == "NXN=?" && x == n[0] * n[1]) return result(n[0], n[1], 0);
            if (shape == "NX?=N" && n[0] * x == n[1]) return result(n[0], x, 1);
            if (shape == "?XN=N" && x * n[0] == n[1]) return result(x, n[0], 2);
            break;
        case EnumOperationType::DividedBy:
            // a is the divisor and b the quotient.
            if (shape == "N-N-=?" && n[0] == n[1] * x) return result(n[1], x, 0);
            if (shape == "N-?-=N" && n[0] == n[1] * x) return result(n[1], x, 1);
            if (shape == "?-N-=N" && x == n[0] * n[1]) return result(n[0], n[1], 2);
            break;
        case EnumOperationType::DividedByOperation:
        case EnumOperationType::MixedAndBrackets:
        case EnumOperationType::Equation:
            // a is the quotient and b the divisor, which is never 0.
            if (shape == "N/N=?" && n[1] != 0 && n[0] == n[1] * x) return result(x, n[1], 0);
            if (shape == "N/?=N" && x != 0 && n[0] == x * n[1]) return result(n[1], x, 1);
            if (shape == "?/N=N" && n[0] != 0 && x == n[0] * n[1]) return result(n[1], n[0], 2);
            break;
        default:
            break;
        }
        return std::nullopt;
    }
};
