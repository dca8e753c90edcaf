// What a grown-up reads in the parent gate's question: the product of the two number words of
// "Yedi kere sekiz kaç eder?", worked out from the text alone (-1 when it holds no such question).
#pragma once
#include <sstream>
#include <string>

inline int grownUpAnswer(const std::string& question) {
    static const char* const words[] = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    auto number = [](std::string w) {
        if (w == "Üç") w = "üç";
        else if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') w[0] = static_cast<char>(w[0] - 'A' + 'a');
        for (int n = 0; n <= 9; ++n)
            if (w == words[n]) return n;
        return -1;
    };
    std::istringstream in(question);
    std::string a, times, b, rest;
    in >> a >> times >> b;
    std::getline(in, rest);
    const int x = number(a), y = number(b);
    if (times != "kere" || rest != " kaç eder?" || x < 0 || y < 0) return -1;
    return x * y;
}
