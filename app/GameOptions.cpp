// The game's options on top of the engine's, and its --help text.
#include "app/GameOptions.h"

#include "app/GameScenes.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/i18n/Translator.h"

namespace {
// Builds the option table by copying the engine's options and appending the game's own, each of
// which keeps its text in AppOptions::settings under a key. The table is made on the first call of
// options() and then shared by parse() and help(), so the help text describes the same options
// that parsing is given. A game option's handler hands back an empty string for a value it takes
// and a message for one it refuses.
eng::CommandLineOption setting(const char* flag, const char* value, const char* help, const char* environment,
                               const char* key) {
    // Only the pointer `key` is captured, not its text, so it has to outlive the table; the
    // callers here pass string literals.
    return {flag, value, help, environment, [key](eng::AppOptions& o, const std::string& v) {
                o.settings[key] = v;
                return std::string();
            }};
}

std::vector<eng::CommandLineOption> makeOptions() {
    std::vector<eng::CommandLineOption> list = eng::CommandLine::engineOptions();
    for (eng::CommandLineOption& o : list)
        if (o.flag == "--scene") {
            for (const std::string& n : GameScenes::names()) o.choices += (o.choices.empty() ? "" : ", ") + n;
        }
    eng::CommandLineOption ads =
        setting("--ads", "MODE", eng::trLater("yerel reklamların hazır olması: ready (varsayılan), never ya da slow"),
                "NUMZO_ADS", "ads");
    ads.apply = [](eng::AppOptions& o, const std::string& v) {
        o.settings["ads"] = v;
        return v == "ready" || v == "never" || v == "slow" ? std::string()
                                                           : eng::tr("--ads ready, never ya da slow alır");
    };
    list.push_back(ads);
    list.push_back(
        setting("--ad-game-id", "ID", eng::trLater("reklam oyun kimliği"), "NUMZO_AD_GAME_ID", "ad-game-id"));
    list.push_back(setting("--store-url", "URL", eng::trLater("puanlama panelinin açtığı mağaza sayfasının adresi"),
                           "NUMZO_STORE_URL", "store-url"));
    return list;
}
} // namespace

const std::vector<eng::CommandLineOption>& GameOptions::options() {
    static const std::vector<eng::CommandLineOption> list = makeOptions();
    return list;
}

eng::AppOptions GameOptions::parse(int argc, const char* const* argv) {
    return eng::CommandLine::parse(argc, argv, options());
}

std::string GameOptions::help() {
    return eng::tr("Kullanım: numzo [seçenekler]\n"
                   "Çocuklar için bir aritmetik ve sayı öğrenme oyunu.\n"
                   "\n"
                   "Seçenekler:\n") +
           eng::CommandLine::describe(options()) + "\n" + eng::AutomationDriver::help();
}
