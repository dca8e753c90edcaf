#include "engine/app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace eng {
namespace {
// Help lines put the option's text at this column.
constexpr std::size_t kHelpColumn = 23;

bool toInt(const std::string& s, long long& v) {
    char* end = nullptr;
    v = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0';
}

std::string wholeNumber(const std::string& text, const std::string& flag, long long& n) {
    return toInt(text, n) && n >= 0 ? "" : flag + " needs a whole number";
}
} // namespace

std::vector<CommandLineOption> CommandLine::engineOptions() {
    return {
        {"--headless", "", "run without a window or sound (fixed 1/60 s frames)", "",
         [](AppOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--script", "FILE",
         "run the automation script FILE ('-' reads lines from standard\n"
         "input and runs each as it arrives, flushing output after each)",
         "",
         [](AppOptions& o, const std::string& v) {
             o.script = v;
             return std::string();
         }},
        {"--seed", "N", "fix every random draw", "",
         [](AppOptions& o, const std::string& v) {
             long long n = 0;
             std::string error = wholeNumber(v, "--seed", n);
             o.hasSeed = true;
             o.seed = static_cast<std::uint64_t>(n);
             return error;
         }},
        {"--data-dir", "DIR", "keep the database, preferences and analytics in DIR", "",
         [](AppOptions& o, const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--scene", "NAME", "start in scene NAME", "",
         [](AppOptions& o, const std::string& v) {
             o.scene = v;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames", "",
         [](AppOptions& o, const std::string& v) {
             long long n = 0;
             std::string error = wholeNumber(v, "--frames", n);
             o.frames = static_cast<int>(n);
             return error;
         }},
        {"--window", "WxH", "window size in pixels (default 540x960)", "",
         [](AppOptions& o, const std::string& v) {
             const auto x = v.find('x');
             long long w = 0, h = 0;
             const bool ok = x != std::string::npos && toInt(v.substr(0, x), w) && toInt(v.substr(x + 1), h) &&
                             w >= 100 && h >= 100;
             o.windowWidth = static_cast<int>(w);
             o.windowHeight = static_cast<int>(h);
             return ok ? std::string() : std::string("--window needs WIDTHxHEIGHT, for example 540x960");
         }},
        {"--mute", "", "do not open the sound device", "",
         [](AppOptions& o, const std::string&) {
             o.audio = false;
             return std::string();
         }},
        {"--renderer", "KIND",
         "auto (default: software drawing unless graphics hardware\n"
         "draws), software or accelerated",
         "",
         [](AppOptions& o, const std::string& v) {
             o.renderer = v;
             return v == "auto" || v == "software" || v == "accelerated"
                        ? std::string()
                        : std::string("--renderer takes auto, software or accelerated");
         }},
    };
}

AppOptions CommandLine::parse(int argc, const char* const* argv, const std::vector<CommandLineOption>& options) {
    AppOptions o;
    std::set<std::string> given;
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        auto option =
            std::find_if(options.begin(), options.end(), [&](const CommandLineOption& c) { return c.flag == a; });
        if (option == options.end()) {
            o.error = "unknown option '" + a + "' (see --help)";
        } else if (!option->value.empty() && i + 1 >= argc) {
            o.error = a + " needs a value";
        } else {
            given.insert(a);
            o.error = option->apply(o, option->value.empty() ? std::string() : std::string(argv[++i]));
        }
    }
    for (const CommandLineOption& c : options)
        if (!c.environment.empty() && !given.count(c.flag))
            if (const char* v = std::getenv(c.environment.c_str()); v && *v) c.apply(o, v);
    return o;
}

std::string CommandLine::describe(const std::vector<CommandLineOption>& options) {
    auto line = [](std::string usage, const std::string& help) {
        usage = "  " + usage;
        usage.resize(std::max(kHelpColumn, usage.size() + 1), ' ');
        // A help text of several lines continues under its first line.
        std::string text;
        for (char c : help) text += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
        return usage + text + "\n";
    };
    std::string text;
    for (const CommandLineOption& c : options) {
        std::string help = c.help;
        if (!c.environment.empty()) help += " (env " + c.environment + ")";
        text += line(c.value.empty() ? c.flag : c.flag + " " + c.value, help);
    }
    return text + line("--help", "show this text");
}

} // namespace eng
