// The binary's command-line options: what they set, and a table of them that the parser, the
// --help text and the README all follow.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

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
    std::string windowTitle;
    bool audio = true;
    /// "auto" (software where no graphics hardware draws), "software" or "accelerated".
    std::string renderer = "auto";
    bool help = false;
    /// Settings handed to the game through the engine (Engine::setting).
    std::map<std::string, std::string> settings;
    /// Set when the arguments are wrong; the binary prints it and exits.
    std::string error;
};

/// One option: "--flag VALUE", one line of help, and what it does.
struct CommandLineOption {
    std::string flag;
    /// Name of the value that follows the flag ("N", "FILE"); empty for a switch.
    std::string value;
    std::string help;
    /// Environment variable read when the option is not given; its value is taken as it is.
    std::string environment;
    /// Applies the value (empty for a switch); returns what is wrong with it, or "".
    std::function<std::string(AppOptions&, const std::string& value)> apply;
    /// The values the option takes, as typed, shown after its translated help ("Level, Menu").
    std::string choices{};
};

class CommandLine {
public:
    /// The engine's own options: --headless, --script, --seed, --data-dir, --scene, --frames,
    /// --window, --mute and --renderer. --help (or -h) is always understood and needs no entry.
    static std::vector<CommandLineOption> engineOptions();
    /// Reads argv by `options`, then the environment for the options not given.
    static AppOptions parse(int argc, const char* const* argv, const std::vector<CommandLineOption>& options);
    /// One help line per option ("  --seed N             fix every random draw"), --help last.
    static std::string describe(const std::vector<CommandLineOption>& options);
};

} // namespace eng
