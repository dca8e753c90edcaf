#include "parents/AskedWording.h"

#include <map>

namespace {
const std::string kArrow = " \xE2\x86\x92 ";

/// "2 apple, 4 car" -> "2 elma, 4 araba": each "count name" part with its name in Turkish.
std::string countsInTurkish(const std::string& asked) {
    std::string out;
    std::size_t from = 0;
    while (from <= asked.size()) {
        std::size_t end = asked.find(", ", from);
        if (end == std::string::npos) end = asked.size();
        const std::string part = asked.substr(from, end - from);
        const std::size_t space = part.find(' ');
        if (!out.empty()) out += ", ";
        out += space == std::string::npos ? part
                                          : part.substr(0, space + 1) + AskedWording::PictureName(part.substr(space + 1));
        from = end + 2;
    }
    return out;
}
} // namespace

std::string AskedWording::PictureName(const std::string& english) {
    static const std::map<std::string, std::string> names{
        {"apple", "elma"},     {"banana", "muz"},   {"strawberry", "çilek"},  {"carrot", "havuç"},
        {"fish", "balık"},     {"duck", "ördek"},   {"chick", "civciv"},      {"butterfly", "kelebek"},
        {"ball", "top"},       {"balloon", "balon"}, {"car", "araba"},        {"flower", "çiçek"},
        {"cookie", "kurabiye"},
    };
    const auto it = names.find(english);
    return it == names.end() ? english : it->second;
}

std::string AskedWording::Shown(EnumGameType game, const std::string& asked) {
    switch (game) {
    case EnumGameType::WarGame:
    case EnumGameType::YesNoGame:
    case EnumGameType::BigOrSmallGame:
        return asked;
    case EnumGameType::BubbleGame:
        // The font has no arrow; the run's start and goal read as words.
        if (const auto at = asked.find(kArrow); at != std::string::npos)
            return asked.substr(0, at) + ", hedef " + asked.substr(at + kArrow.size());
        return asked;
    case EnumGameType::EnglishNumberGame:
        return "“duyulan " + asked + "”";
    case EnumGameType::MatchCountGame:
        return "“" + countsInTurkish(asked) + "”";
    default:
        // A picture's name stands in quotes, so it does not read as a sum.
        return "“" + asked + "”";
    }
}
