#include "engine/app/CommandLine.h"

#include <cstdlib>
#include <string>

#include "engine/automation/AutomationDriver.h"

namespace eng {
namespace {
bool toInt(const std::string& s, long long& v) {
    char* end = nullptr;
    v = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0';
}
} // namespace

std::string CommandLine::help() {
    return std::string(
               "Usage: numzo [options]\n"
               "A children's arithmetic and number-learning game.\n\n"
               "Options:\n"
               "  --headless           run without a window or sound (fixed 1/60 s frames)\n"
               "  --script FILE        run the automation script FILE ('-' reads lines from standard\n"
               "                       input and runs each as it arrives, flushing output after each)\n"
               "  --seed N             fix every random draw\n"
               "  --data-dir DIR       keep the database, preferences and analytics in DIR\n"
               "  --scene NAME         start in scene NAME (MainMenu, Level, WarGame, Loading, ...)\n"
               "  --frames N           stop after N frames\n"
               "  --window WxH         window size in pixels (default 540x960)\n"
               "  --mute               do not open the sound device\n"
               "  --ads MODE           local ads readiness: ready (default), never or slow\n"
               "  --ad-game-id ID      ad game identifier (env NUMZO_AD_GAME_ID)\n"
               "  --store-url URL      store page address for the rating panel (env NUMZO_STORE_URL)\n"
               "  --help               show this text\n\n") +
           AutomationDriver::help();
}

AppOptions CommandLine::parse(int argc, const char* const* argv) {
    AppOptions o;
    auto need = [&](int& i, const std::string& flag) -> std::string {
        if (i + 1 >= argc) {
            o.error = flag + " needs a value";
            return {};
        }
        return argv[++i];
    };
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        std::string a = argv[i];
        long long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--mute") {
            o.audio = false;
        } else if (a == "--script") {
            o.script = need(i, a);
        } else if (a == "--data-dir") {
            o.dataDir = need(i, a);
        } else if (a == "--scene") {
            o.scene = need(i, a);
        } else if (a == "--seed") {
            std::string v = need(i, a);
            if (o.error.empty() && (!toInt(v, n) || n < 0)) o.error = "--seed needs a whole number";
            o.hasSeed = true;
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--frames") {
            std::string v = need(i, a);
            if (o.error.empty() && (!toInt(v, n) || n < 0)) o.error = "--frames needs a whole number";
            o.frames = static_cast<int>(n);
        } else if (a == "--window") {
            std::string v = need(i, a);
            auto x = v.find('x');
            long long w = 0, h = 0;
            if (o.error.empty() && (x == std::string::npos || !toInt(v.substr(0, x), w) || !toInt(v.substr(x + 1), h) ||
                                    w < 100 || h < 100))
                o.error = "--window needs WIDTHxHEIGHT, for example 540x960";
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (a == "--ads") {
            std::string v = need(i, a);
            if (o.error.empty() && v != "ready" && v != "never" && v != "slow") o.error = "--ads takes ready, never or slow";
            o.settings["ads"] = v;
        } else if (a == "--ad-game-id") {
            o.settings["ad-game-id"] = need(i, a);
        } else if (a == "--store-url") {
            o.settings["store-url"] = need(i, a);
        } else {
            o.error = "unknown option '" + a + "' (see --help)";
        }
    }
    const std::pair<const char*, const char*> env[] = {
        {"ads", "NUMZO_ADS"}, {"ad-game-id", "NUMZO_AD_GAME_ID"}, {"store-url", "NUMZO_STORE_URL"}};
    for (auto& [key, var] : env)
        if (!o.settings.count(key))
            if (const char* v = std::getenv(var); v && *v) o.settings[key] = v;
    return o;
}

} // namespace eng
