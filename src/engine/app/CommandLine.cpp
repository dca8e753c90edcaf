#include "engine/app/CommandLine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

#include "engine/i18n/Translator.h"

namespace eng {
namespace {
// Help lines put the option's text at this column.
constexpr std::size_t kHelpColumn = 23;
// Wider or taller than any screen, and still far from what the sizes in pixels can hold.
constexpr unsigned long long kMaxWindow = 16384;

/// Decimal digits only (no sign, no blanks), at most `max`.
bool digits(const std::string& s, unsigned long long max, unsigned long long& v) {
    if (s.empty()) return false;
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const unsigned long long digit = static_cast<unsigned long long>(c - '0');
        // Tested before multiplying, so v cannot wrap even when max is ULLONG_MAX. With max 16384,
        // "16385" arrives here with v = 1638 and digit 5, and 1638 > 16379 / 10 = 1637 refuses it;
        // "16384" compares 1638 > 1638 and passes. max must be at least 9, or max - digit could
        // itself wrap.
        if (v > (max - digit) / 10) return false;
        v = v * 10 + digit;
    }
    return true;
}

std::string wholeNumber(const std::string& text, const std::string& flag, unsigned long long max,
                        unsigned long long& n) {
    return digits(text, max, n) ? "" : fill(tr("{0} 0 ile {1} arasında bir tam sayı ister"), {flag, std::to_string(max)});
}

/// What is wrong with reading a script from `file`, or "".
std::string scriptProblem(const std::string& file) {
    if (file.empty()) return tr("--script bir dosya ister; standart girdi için -");
    if (file == "-") return "";
    struct stat st {};
    if (stat(file.c_str(), &st) != 0 || access(file.c_str(), R_OK) != 0) return fill(tr("{0} betiği okunamıyor"), {file});
    // A named pipe is a file too: a program may write the script into one.
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) return fill(tr("{0} betiği bir dosya değil"), {file});
    return "";
}

std::string dataDirProblem(const std::string& dir) {
    if (dir.empty()) return tr("--data-dir bir klasör ister");
    struct stat st {};
    if (stat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return fill(tr("--data-dir {0} bir klasör değil"), {dir});
    return "";
}
} // namespace

std::vector<CommandLineOption> CommandLine::engineOptions() {
    return {
        {"--headless", "", trLater("pencere ve ses açmadan çalışır (her kare sabit 1/60 s)"), "",
         [](AppOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--script", "FILE",
         trLater("FILE otomasyon betiğini çalıştırır ('-' satırları standart\n"
                 "girdiden okur, her birini gelince çalıştırır ve çıktıyı hemen yazar)"),
         "",
         [](AppOptions& o, const std::string& v) {
             o.script = v;
             return scriptProblem(v);
         }},
        {"--seed", "N", trLater("her rastgele seçimi sabitler"), "",
         [](AppOptions& o, const std::string& v) {
             unsigned long long n = 0;
             std::string error = wholeNumber(v, "--seed", ULLONG_MAX, n);
             o.hasSeed = true;
             o.seed = static_cast<std::uint64_t>(n);
             return error;
         }},
        {"--data-dir", "DIR", trLater("veritabanını, tercihleri ve analitik kayıtlarını DIR klasöründe tutar"), "",
         [](AppOptions& o, const std::string& v) {
             o.dataDir = v;
             return dataDirProblem(v);
         }},
        {"--scene", "NAME", trLater("NAME sahnesinde başlar"), "",
         [](AppOptions& o, const std::string& v) {
             o.scene = v;
             return std::string();
         }},
        {"--frames", "N", trLater("N kareden sonra durur"), "",
         [](AppOptions& o, const std::string& v) {
             unsigned long long n = 0;
             std::string error = wholeNumber(v, "--frames", INT_MAX, n);
             o.frames = static_cast<int>(n);
             return error;
         }},
        {"--window", "WxH", trLater("piksel olarak pencere boyutu (varsayılan 540x960)"), "",
         [](AppOptions& o, const std::string& v) {
             const auto x = v.find('x');
             unsigned long long w = 0, h = 0;
             const bool ok = x != std::string::npos && digits(v.substr(0, x), kMaxWindow, w) &&
                             digits(v.substr(x + 1), kMaxWindow, h) && w >= 100 && h >= 100;
             o.windowWidth = ok ? static_cast<int>(w) : o.windowWidth;
             o.windowHeight = ok ? static_cast<int>(h) : o.windowHeight;
             return ok ? std::string()
                       : tr("--window 100x100 ile 16384x16384 arasında GENİŞLİKxYÜKSEKLİK ister, örneğin 540x960");
         }},
        {"--mute", "", trLater("ses aygıtını açmaz"), "",
         [](AppOptions& o, const std::string&) {
             o.audio = false;
             return std::string();
         }},
        {"--renderer", "KIND",
         trLater("auto (varsayılan: grafik donanımı çizmiyorsa yazılımla çizim),\n"
                 "software ya da accelerated"),
         "",
         [](AppOptions& o, const std::string& v) {
             o.renderer = v;
             return v == "auto" || v == "software" || v == "accelerated"
                        ? std::string()
                        : tr("--renderer auto, software ya da accelerated alır");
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
            o.error = fill(tr("bilinmeyen seçenek '{0}' (bkz. --help)"), {a});
        } else if (!option->value.empty() && i + 1 >= argc) {
            o.error = fill(tr("{0} bir değer ister"), {a});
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
        std::string help = tr(c.help);
        // Appended piece by piece: GCC 12 at -O3 warns falsely on "literal" + a temporary.
        if (!c.choices.empty()) help.append(" (").append(c.choices).append(")");
        if (!c.environment.empty()) help.append(" ").append(fill(tr("(ortam değişkeni {0})"), {c.environment}));
        text += line(c.value.empty() ? c.flag : c.flag + " " + c.value, help);
    }
    return text + line("--help", tr("bu metni gösterir"));
}

} // namespace eng
