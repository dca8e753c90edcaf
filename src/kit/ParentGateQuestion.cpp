#include "kit/ParentGateQuestion.h"

#include <string>

#include "engine/Random.h"
#include "engine/i18n/Translator.h"

ParentGateQuestion ParentGateQuestion::Draw(const ParentGateQuestion* previous) {
    for (;;) {
        ParentGateQuestion q(eng::Random::range(kSmallest, kLargest + 1), eng::Random::range(kSmallest, kLargest + 1));
        if (!previous || !(q == *previous)) return q;
    }
}

std::string ParentGateQuestion::Word(int n) {
    const std::string words[] = {eng::tr("sıfır"), eng::tr("bir"),  eng::tr("iki"),   eng::tr("üç"),
                                 eng::tr("dört"),  eng::tr("beş"),  eng::tr("altı"),  eng::tr("yedi"),
                                 eng::tr("sekiz"), eng::tr("dokuz")};
    return n >= 0 && n <= 9 ? words[n] : std::to_string(n);
}

std::string ParentGateQuestion::text() const {
    std::string line = eng::fill(eng::tr("{0} kere {1} kaç eder?"), {Word(a_), Word(b_)});
    // The sentence starts with a capital; "ü" (of "üç") is the one first letter that is not ASCII.
    if (line.rfind("ü", 0) == 0) line.replace(0, std::string("ü").size(), "Ü");
    else if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    return line;
}
