// The language the game speaks: the one stored in the preferences when the game has it, else
// the system's choice (its locale, the browser's languages), else Turkish, the game's own.
#pragma once
#include <string>
#include <vector>

namespace eng {
class Preferences;
}

class GameLanguage {
public:
    /// Preference key of a language chosen in the options.
    static constexpr const char* kKey = "Language";

    /// Chooses and loads the language at start.
    static void startUp(const eng::Preferences& prefs);
    /// Speaks `language` from now on and stores it; false (nothing changed) when the game has
    /// no catalogue for it.
    static bool choose(eng::Preferences& prefs, const std::string& language);
    /// The languages on offer, Turkish first.
    static std::vector<std::string> offered();
    /// A language named in itself ("Türkçe", "English"); the code when the game knows no name.
    static std::string nameOf(const std::string& language);

private:
    static bool speak(const std::string& language);
};
