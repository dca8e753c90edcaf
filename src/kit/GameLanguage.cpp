// Catalogues are loaded whole when a language is chosen: they are a few kilobytes.
#include "kit/GameLanguage.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/i18n/LocaleChoice.h"
#include "engine/i18n/MoCatalog.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

namespace {

struct Named {
    const char* code;
    const char* name;
};
// Each language in its own words, as a person looks for it in a list.
constexpr Named kNames[] = {
    {"tr", "Türkçe"}, {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
    {"ar", "العربية"}, {"ru", "Русский"},  {"nl", "Nederlands"}, {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"},
};

} // namespace

std::vector<std::string> GameLanguage::offered() {
    const std::string dir = eng::Paths::localeDir();
    return dir.empty() ? std::vector<std::string>{eng::Translator::kSource} : eng::Translator::available(dir);
}

std::string GameLanguage::nameOf(const std::string& language) {
    for (const Named& n : kNames)
        if (language == n.code) return n.name;
    return language;
}

bool GameLanguage::speak(const std::string& language) {
    if (language == eng::Translator::kSource) {
        eng::Translator::useSource();
        return true;
    }
    const std::vector<std::string> have = offered();
    if (std::find(have.begin(), have.end(), language) == have.end()) return false;
    eng::MoCatalog catalogue;
    if (!catalogue.load(eng::Translator::catalogueFile(eng::Paths::localeDir(), language))) return false;
    eng::Translator::use(language, std::move(catalogue));
    return true;
}

void GameLanguage::startUp(const eng::Preferences& prefs) {
    const std::string stored = prefs.getString(kKey);
    if (!stored.empty()) {
        if (speak(stored)) return;
        eng::Log::error("The language '" + stored + "' chosen in the options has no catalogue; the system's is used");
    }
    const std::string chosen =
        eng::LocaleChoice::choose(eng::LocaleChoice::wishes(), offered(), eng::Translator::kSource);
    if (!speak(chosen)) eng::Translator::useSource();
}

bool GameLanguage::choose(eng::Preferences& prefs, const std::string& language) {
    if (!speak(language)) return false;
    prefs.setString(kKey, language);
    prefs.save();
    return true;
}
