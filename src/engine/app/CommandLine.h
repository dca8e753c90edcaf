// The game binary's command-line options, parsed once at start.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace eng {

struct AppOptions {
    bool headless = false;
    /// Script file, "-" for standard input, empty for none.
    std::string script;
    bool hasSeed = false;
    std::uint64_t seed = 0;
    std::string dataDir;
    /// Scene to start in instead of the first one.
    std::string scene;
    /// Stop after this many frames (-1: run on).
    int frames = -1;
    int windowWidth = 540;
    int windowHeight = 960;
    bool audio = true;
    bool help = false;
    /// Settings handed to the game (ads readiness, ad game id, store page address).
    std::map<std::string, std::string> settings;
    /// Set when the arguments are wrong; the game prints it and exits.
    std::string error;
};

class CommandLine {
public:
    /// Reads argv, then NUMZO_ADS, NUMZO_AD_GAME_ID and NUMZO_STORE_URL for settings not given.
    static AppOptions parse(int argc, const char* const* argv);
    static std::string help();
};

} // namespace eng
