// The game's options on top of the engine's, and its --help text.
#include "app/GameOptions.h"

#include "app/GameScenes.h"
#include "engine/automation/AutomationDriver.h"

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
            std::string names;
            for (const std::string& n : GameScenes::names()) names += (names.empty() ? "" : ", ") + n;
            o.help += " (" + names + ")";
        }
    eng::CommandLineOption ads =
        setting("--ads", "MODE", "local ads readiness: ready (default), never or slow", "NUMZO_ADS", "ads");
    // Replaces the handler from setting(), which takes any text, with one that checks the value.
    // The value is stored before the check, so a refused one is in settings too.
    ads.apply = [](eng::AppOptions& o, const std::string& v) {
        o.settings["ads"] = v;
        return v == "ready" || v == "never" || v == "slow" ? std::string()
                                                           : std::string("--ads takes ready, never or slow");
    };
    list.push_back(ads);
    list.push_back(setting("--ad-game-id", "ID", "ad game identifier", "NUMZO_AD_GAME_ID", "ad-game-id"));
    list.push_back(
        setting("--store-url", "URL", "store page address for the rating panel", "NUMZO_STORE_URL", "store-url"));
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
    return "Usage: numzo [options]\n"
           "A children's arithmetic and number-learning game.\n\n"
           "Options:\n" +
           eng::CommandLine::describe(options()) + "\n" + eng::AutomationDriver::help();
}
