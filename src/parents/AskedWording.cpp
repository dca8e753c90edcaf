#include "parents/AskedWording.h"

#include <charconv>
#include <map>

#include "engine/i18n/Translator.h"

namespace {
const std::string kArrow = " \xE2\x86\x92 ";

/// "2 apple, 4 car" -> "2 elma, 4 araba": each "count name" part in the words of the language.
std::string countsInWords(const std::string& asked) {
    std::string out;
    std::size_t from = 0;
    while (from <= asked.size()) {
        std::size_t end = asked.find(", ", from);
        if (end == std::string::npos) end = asked.size();
        const std::string part = asked.substr(from, end - from);
        const std::size_t space = part.find(' ');
        unsigned long count = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + std::min(space, part.size()), count);
        const bool counted = space != std::string::npos && error == std::errc{} && stop == part.data() + space;
        if (!out.empty()) out += ", ";
        out += counted ? AskedWording::Counted(count, part.substr(space + 1)) : part;
        from = end + 2;
    }
    return out;
}

/// "4 Balık" as the collect game records it: a count and a kind's name as written in the sources.
std::string countAndName(const std::string& asked) {
    const std::size_t space = asked.find(' ');
    return space == std::string::npos ? eng::tr(asked) : asked.substr(0, space + 1) + eng::tr(asked.substr(space + 1));
}
} // namespace

std::string AskedWording::Counted(unsigned long count, const std::string& english) {
    static const std::map<std::string, eng::PluralText> names{
        // TRANSLATORS: how many of a picture the child was asked to count, in the parents' list
        // of questions most often answered wrong; these thirteen go together.
        {"apple", eng::trnLater("{0} elma", "{0} elma")},
        {"banana", eng::trnLater("{0} muz", "{0} muz")},
        {"strawberry", eng::trnLater("{0} çilek", "{0} çilek")},
        {"carrot", eng::trnLater("{0} havuç", "{0} havuç")},
        {"fish", eng::trnLater("{0} balık", "{0} balık")},
        {"duck", eng::trnLater("{0} ördek", "{0} ördek")},
        {"chick", eng::trnLater("{0} civciv", "{0} civciv")},
        {"butterfly", eng::trnLater("{0} kelebek", "{0} kelebek")},
        {"ball", eng::trnLater("{0} top", "{0} top")},
        {"balloon", eng::trnLater("{0} balon", "{0} balon")},
        {"car", eng::trnLater("{0} araba", "{0} araba")},
        {"flower", eng::trnLater("{0} çiçek", "{0} çiçek")},
        {"cookie", eng::trnLater("{0} kurabiye", "{0} kurabiye")},
    };
    const std::string number = std::to_string(count);
    const auto it = names.find(english);
    return it == names.end() ? number + " " + english
                             : eng::fill(eng::trn(it->second.singular, it->second.plural, count), {number});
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
            return eng::fill(eng::tr("{0}, hedef {1}"), {asked.substr(0, at), asked.substr(at + kArrow.size())});
        return asked;
    case EnumGameType::EnglishNumberGame:
        return eng::fill(eng::tr("“duyulan {0}”"), {asked});
    case EnumGameType::MatchCountGame:
        return "“" + countsInWords(asked) + "”";
    case EnumGameType::CollectGame:
        return "“" + countAndName(asked) + "”";
    default:
        // A picture's name stands in quotes, so it does not read as a sum.
        return "“" + eng::tr(asked) + "”";
    }
}
