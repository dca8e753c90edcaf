// One process-wide language: the game shows one language at a time.
#include "engine/i18n/Translator.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/platform/PlainFile.h"

namespace eng {

namespace {

struct State {
    std::string language = Translator::kSource;
    MoCatalog catalogue;
    bool pseudo = false;
    std::uint64_t generation = 0;
};

State& state() {
    static State s;
    return s;
}

std::string mark(const std::string& s) { return "\u27e6" + s + "\u27e7"; }

} // namespace

void Translator::use(const std::string& language, MoCatalog catalogue) {
    State& s = state();
    s.language = language;
    s.catalogue = std::move(catalogue);
    s.pseudo = false;
    ++s.generation;
}

void Translator::useSource() { use(kSource, MoCatalog{}); }

void Translator::usePseudo() {
    use(kPseudo, MoCatalog{});
    state().pseudo = true;
}

const std::string& Translator::language() { return state().language; }
std::uint64_t Translator::generation() { return state().generation; }

std::string Translator::text(const std::string& source) {
    const State& s = state();
    if (s.pseudo) return mark(source);
    const std::string* t = s.catalogue.find(source);
    return t ? *t : source;
}

std::string Translator::plural(const std::string& singular, const std::string& plural, unsigned long n) {
    const State& s = state();
    if (s.pseudo) return mark(n == 1 ? singular : plural);
    if (const std::string* t = s.catalogue.findPlural(singular, n)) return *t;
    // Untranslated, the source's own two forms: one for 1, the other for every other count.
    return n == 1 ? singular : plural;
}

std::string Translator::textIn(const std::string& context, const std::string& source) {
    const State& s = state();
    if (s.pseudo) return mark(source);
    const std::string* t = s.catalogue.findIn(context, source);
    return t ? *t : source;
}

std::string Translator::catalogueFile(const std::string& localeDir, const std::string& language) {
    return localeDir + "/" + language + "/LC_MESSAGES/numzo.mo";
}

std::vector<std::string> Translator::available(const std::string& localeDir) {
    std::vector<std::string> languages{kSource};
    std::error_code ec;
    std::vector<std::string> found;
    for (std::filesystem::directory_iterator it(localeDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != kSource && PlainFile::isFile(catalogueFile(localeDir, name))) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    languages.insert(languages.end(), found.begin(), found.end());
    return languages;
}

std::string fill(const std::string& pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        if (close != std::string::npos && close > i + 1 && close - i <= 3) {
            const std::string digits = pattern.substr(i + 1, close - i - 1);
            if (digits.find_first_not_of("0123456789") == std::string::npos) {
                const std::size_t k = std::stoul(digits);
                if (k < values.size()) {
                    out += *(values.begin() + k);
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace eng
