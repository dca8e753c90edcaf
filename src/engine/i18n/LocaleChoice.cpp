// Locale names are "language[_territory][.codeset][@modifier]"; only the first two matter here.
#include "engine/i18n/LocaleChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// "en_GB.UTF-8@euro" -> "en_gb"; "en-US" -> "en_us".
std::string plain(const std::string& name) {
    std::string s = name.substr(0, name.find_first_of(".@"));
    std::replace(s.begin(), s.end(), '-', '_');
    return lower(s);
}

bool isC(const std::string& locale) {
    const std::string p = plain(locale);
    return p == "c" || p == "posix";
}

} // namespace

std::vector<std::string> LocaleChoice::fromEnvironment(const Getenv& getenv) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = getenv(name);
        if (!locale.empty()) break;
    }
    std::vector<std::string> wishes;
    const std::string language = getenv("LANGUAGE");
    if (!language.empty() && !locale.empty() && !isC(locale)) {
        std::size_t from = 0;
        while (from <= language.size()) {
            std::size_t to = language.find(':', from);
            if (to == std::string::npos) to = language.size();
            if (to > from) wishes.push_back(language.substr(from, to - from));
            from = to + 1;
        }
    }
    if (!locale.empty() && !isC(locale)) wishes.push_back(locale);
    return wishes;
}

std::vector<std::string> LocaleChoice::wishes() {
#ifdef __EMSCRIPTEN__
    // navigator.languages joined by commas (a language tag has none), into a buffer of ours.
    char joined[512] = {};
    EM_ASM(
        {
            var list = (typeof navigator !== 'undefined' && (navigator.languages || [navigator.language])) || [];
            stringToUTF8(list.filter(function(l) { return !!l; }).join(','), $0, $1);
        },
        joined, static_cast<int>(sizeof joined));
    std::vector<std::string> languages;
    const std::string all = joined;
    std::size_t from = 0;
    while (from < all.size()) {
        std::size_t to = all.find(',', from);
        if (to == std::string::npos) to = all.size();
        languages.push_back(all.substr(from, to - from));
        from = to + 1;
    }
    return fromBrowser(languages);
#else
    return fromEnvironment([](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    });
#endif
}

std::vector<std::string> LocaleChoice::fromBrowser(const std::vector<std::string>& languages) {
    std::vector<std::string> wishes;
    for (const std::string& l : languages)
        if (!l.empty()) wishes.push_back(l);
    return wishes;
}

std::string LocaleChoice::choose(const std::vector<std::string>& wishes, const std::vector<std::string>& available,
                                 const std::string& fallback) {
    auto have = [&](const std::string& wanted) -> const std::string* {
        for (const std::string& a : available)
            if (plain(a) == wanted) return &a;
        return nullptr;
    };
    for (const std::string& wish : wishes) {
        const std::string p = plain(wish);
        if (p.empty()) continue;
        if (const std::string* a = have(p)) return *a;
        if (const std::string* a = have(p.substr(0, p.find('_')))) return *a;
    }
    return fallback;
}

} // namespace eng
