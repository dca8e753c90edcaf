#include "engine/automation/AutomationDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>

#include "engine/Engine.h"
#include "engine/automation/Figures.h"
#include "engine/automation/SceneDump.h"
#include "engine/backends/Backend.h"
#include "engine/i18n/Translator.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
// Help lines put the command's text at this column.
constexpr std::size_t kHelpColumn = 22;

struct KeyName {
    const char* name;
    Key key;
};
// "back" is the phone's back key, which the engine reads as Escape.
constexpr KeyName kKeys[] = {{"escape", Key::Escape}, {"back", Key::Escape}, {"enter", Key::Enter},
                             {"space", Key::Space},   {"left", Key::Left},   {"right", Key::Right},
                             {"up", Key::Up},         {"down", Key::Down}};

// Joined from the same table the key command searches, so the help lists exactly the names it
// accepts.
std::string keyNames() {
    std::string names;
    for (const KeyName& k : kKeys) {
        if (!names.empty()) names += '|';
        names += k.name;
    }
    return names;
}

/// The words of a line; "double quotes" hold a word with spaces ("Main Camera").
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string w;
    // started records that a word exists even if it is empty, so "" yields an empty word. Quotes
    // may also open inside a word: a"b c" becomes the single word ab c.
    bool quoted = false, started = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (started) out.push_back(w);
            w.clear();
            started = false;
        } else {
            w += c;
            started = true;
        }
    }
    // Also closes a word whose quote was never ended; it then runs to the end of the line.
    if (started) out.push_back(w);
    return out;
}

// A script runs for a day of game time at most, so a count can never overflow a frame counter.
constexpr long long kMaxFrames = 24LL * 60 * 60 * 60;
constexpr double kMaxSeconds = 24.0 * 60 * 60;
// Canvas points lie within a few thousand pixels; anything past this is a typing slip.
constexpr double kMaxCoordinate = 1e6;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Plain decimal: an optional minus, digits and an optional fraction ("12", "-3.5", ".25").
/// No exponent, no hexadecimal, no infinity: what a person types is what runs.
bool decimal(const std::string& s, double& v) {
    std::size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::size_t fraction = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++fraction;
        if (fraction == 0) return false;
        digits += fraction;
    }
    if (digits == 0 || i != s.size() || digits > 18) return false;
    v = std::strtod(s.c_str(), nullptr);
    return true;
}

bool number(const std::string& s, float& v) {
    double d = 0;
    if (!decimal(s, d) || d < -kMaxCoordinate || d > kMaxCoordinate) return false;
    v = static_cast<float>(d);
    return true;
}

/// Digits only, from 0 to `max`.
bool whole(const std::string& s, long long max, long long& n) {
    if (s.empty() || s.size() > 18) return false;
    n = 0;
    for (char c : s) {
        if (!isDigit(c)) return false;
        n = n * 10 + (c - '0');
    }
    return n <= max;
}

/// The line without a comment: "#" at its start or after a blank begins one.
std::string withoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

/// What is wrong with writing a screenshot to `file`, or "": it must be a .png whose folder
/// exists, and whatever is there already must be a plain file (a pipe would block the write).
std::string screenshotProblem(const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path path(file);
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png") return "the file name must end in .png";
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
    const fs::file_status there = fs::symlink_status(path, ec);
    if (fs::exists(there) && !fs::is_regular_file(there)) return "something other than a file is there";
    return "";
}

bool matches(const GameObject& o, const std::string& x) {
    if (o.name == x) return true;
    // A whole path as the dump prints it (scene first), or its end from any "/" on.
    std::string p = o.path();
    if (p == x) return true;
    // For path "Main/Canvas/Play" and x "Canvas/Play" the tails agree and the character before
    // them, index 16 - 11 - 1 = 4, is "/". "vas/Play" is refused because an "n" precedes it. The
    // size test comes first so that neither subtraction wraps around.
    return p.size() > x.size() && p.compare(p.size() - x.size(), x.size(), x) == 0 && p[p.size() - x.size() - 1] == '/';
}

GameObject* search(GameObject& o, const std::string& x) {
    // An inactive object hides its whole subtree. The walk is depth first, so a matching parent
    // wins over its children.
    if (!o.activeInHierarchy()) return nullptr;
    if (matches(o, x)) return &o;
    for (auto& c : o.children())
        if (GameObject* f = search(*c, x)) return f;
    return nullptr;
}

// Same order as search(), but it goes on below a match, so nested matches are collected too.
void searchAll(GameObject& o, const std::string& x, std::vector<GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (matches(o, x)) out.push_back(&o);
    for (auto& c : o.children()) searchAll(*c, x, out);
}
} // namespace

const std::vector<AutomationDriver::Command>& AutomationDriver::commands() {
    using D = AutomationDriver;
    static const std::vector<Command> list{
        {"wait", "SECONDS", trLater("o kadar oyun süresi boyunca kare çalıştırır"), &D::wait},
        {"frames", "N", trLater("N kare çalıştırır"), &D::frames},
        {"tap", "NAME|PATH", trLater("ekranda ilk eşleşen etkin nesnenin ortasına basıp bırakır"), &D::tap},
        {"tap-at", "X Y", trLater("tuvalin bir noktasına basıp bırakır (1080 x 1920, y aşağı doğru)"), &D::tapAt},
        {"hold", "NAME|PATH | X Y", trLater("basar ve işaretçiyi basılı tutar"), &D::hold},
        {"release", "", trLater("basılı işaretçiyi kaldırır"), &D::release},
        {"move", "NAME|PATH | X Y", trLater("basılı işaretçiyi bir nesneye ya da bir noktaya götürür"), &D::move},
        {"drag", "NAME|PATH X Y | NAME|PATH NAME|PATH",
         trLater("bir nesneye basar, bir noktaya ya da nesneye götürür, bırakır"), &D::drag},
        {"key", keyNames(), "", &D::key},
        {"screenshot", "FILE.png", trLater("ekranda görüneni kaydeder"), &D::screenshot},
        {"dump", "", trLater("yüklü sahnelerin nesne ağaçlarını tek bir JSON satırı olarak yazar"), &D::dump},
        {"expect-scene", "NAME", trLater("etkin sahne NAME değilse başarısız olur"), &D::expectScene},
        {"echo", "TEXT", trLater("TEXT metnini yazar (çıktıyı okuyan programlar için bir işaret)"), &D::echo},
        {"stats", "", trLater("şimdiye dek çizilen kareleri ve pencere güncellemelerini yazar"), &D::stats},
        {"figures", "",
         trLater("oyunun parçalarının bildirdiği ölçümleri (bir önbelleğin boyutu gibi) ad-değer çiftleri "
                 "olarak yazar"),
         &D::figures},
        {"quit", "", trLater("oyunu bitirir"), &D::quit},
    };
    return list;
}

std::string AutomationDriver::help() {
    std::string text = tr("Betik satırları (satır başına bir komut; '#' bir açıklama başlatır):") + "\n";
    for (const Command& c : commands()) {
        std::string usage = c.arguments.empty() ? c.name : c.name + " " + c.arguments;
        if (!c.help.empty()) usage.resize(std::max(kHelpColumn, usage.size() + 1), ' ');
        text += "  " + usage + (c.help.empty() ? "" : tr(c.help)) + "\n";
    }
    return text;
}

AutomationDriver::AutomationDriver(Engine& engine, Backend& backend, std::function<bool()> frame, std::ostream& out)
    : engine_(engine), backend_(backend), frame_(std::move(frame)), out_(out) {}

bool AutomationDriver::fail(int line, const std::string& what) {
    error_ = "line " + std::to_string(line) + ": " + what;
    return false;
}

// Returns true even when the game stops midway, so commands can end with it. Once stopped_ is set,
// no further frame runs.
bool AutomationDriver::runFrames(int n) {
    for (int i = 0; i < n && !stopped_; ++i)
        if (!frame_()) stopped_ = true;
    return true;
}

GameObject* AutomationDriver::findTarget(const Engine& engine, const std::string& x) {
    Engine& e = const_cast<Engine&>(engine);
    for (auto& s : e.scenes().loaded())
        for (auto& r : s->roots())
            if (GameObject* f = search(*r, x)) return f;
    // Persistent objects are searched last, so a match in a loaded scene wins.
    for (auto& r : e.scenes().persistentScene().roots())
        if (GameObject* f = search(*r, x)) return f;
    return nullptr;
}

std::optional<Vec2> AutomationDriver::aimAt(const Engine& engine, const std::string& x) {
    Engine& e = const_cast<Engine&>(engine);
    std::vector<GameObject*> all;
    for (auto& s : e.scenes().loaded())
        for (auto& r : s->roots()) searchAll(*r, x, all);
    for (auto& r : e.scenes().persistentScene().roots()) searchAll(*r, x, all);
    if (all.empty()) return std::nullopt;
    // Layout comes before the rectangles are read, so the centres below reflect it.
    LayoutGroup::layoutAll(engine);
    // Objects flying through the world leave the screen long before they are removed; a tap
    // meant for one of them goes to one that can be seen, where it is on this frame.
    const Rect screen{0, 0, static_cast<float>(engine.canvasWidth()), static_cast<float>(engine.canvasHeight())};
    for (GameObject* o : all)
        if (const Vec2 c = objectCanvasRect(*o).center(); screen.contains(c)) return c;
    // With no match on the screen the result is still a point, possibly outside it; nullopt is
    // kept for no match at all.
    return objectCanvasRect(*all.front()).center();
}

bool AutomationDriver::pointerAt(const std::string& target, int line, Vec2& out) {
    std::optional<Vec2> at = aimAt(engine_, target);
    if (!at) return fail(line, "no active object named '" + target + "'");
    out = *at;
    return true;
}

bool AutomationDriver::execute(const std::string& raw, int number) {
    Line line{{}, withoutComment(raw), number};
    line.words = words(line.text);
    if (line.words.empty()) return true;
    for (const Command& c : commands())
        if (c.name == line.words[0]) return (this->*c.run)(line);
    return fail(number, "unknown command '" + line.words[0] + "'");
}

bool AutomationDriver::wait(const Line& line) {
    double seconds = 0;
    if (line.words.size() != 2 || !decimal(line.words[1], seconds) || seconds < 0 || seconds > kMaxSeconds)
        return fail(line.number, "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
    double dt = backend_.presentsFrames() ? 1.0 / 60.0 : backend_.frameTime();
    if (!(dt > 0)) dt = 1.0 / 60.0;
    const double n = std::ceil(seconds / dt - 1e-4);
    return runFrames(static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxFrames))));
}

bool AutomationDriver::frames(const Line& line) {
    long long n = 0;
    if (line.words.size() != 2 || !whole(line.words[1], kMaxFrames, n))
        return fail(line.number, "frames needs a whole number from 0 to " + std::to_string(kMaxFrames));
    return runFrames(static_cast<int>(n));
}

// The frame between down and up lets the game see the pointer held before it is lifted; the second
// frame lets it react to the release before the next script line.
bool AutomationDriver::press(Vec2 at) {
    Input& in = engine_.input();
    in.pushPointerMove(at);
    in.pushPointerDown(at);
    runFrames(1);
    in.pushPointerUp(at);
    return runFrames(1);
}

bool AutomationDriver::tap(const Line& line) {
    Vec2 at;
    if (line.words.size() != 2) return fail(line.number, "tap needs one object name or path");
    return pointerAt(line.words[1], line.number, at) && press(at);
}

bool AutomationDriver::tapAt(const Line& line) {
    float x = 0, y = 0;
    if (line.words.size() != 3 || !number(line.words[1], x) || !number(line.words[2], y))
        return fail(line.number, "tap-at needs X and Y");
    return press({x, y});
}

// The count of words left decides the form: two must both be numbers, one is an object. With first
// = 2, "drag A 10 20" ends at a point and "drag A B" at the centre of B.
bool AutomationDriver::pointOf(const Line& line, std::size_t first, Vec2& out) {
    float x = 0, y = 0;
    if (line.words.size() == first + 2 && number(line.words[first], x) && number(line.words[first + 1], y)) {
        out = {x, y};
        return true;
    }
    if (line.words.size() == first + 1) return pointerAt(line.words[first], line.number, out);
    return fail(line.number, line.words[0] + " needs an object or X Y");
}

bool AutomationDriver::hold(const Line& line) {
    Vec2 at;
    if (!pointOf(line, 1, at)) return false;
    // Kept for later lines: move starts from this point and release lifts the pointer there. An
    // unresolved target has already returned, leaving the hold state unchanged.
    holdPosition_ = at;
    holding_ = true;
    engine_.input().pushPointerMove(at);
    engine_.input().pushPointerDown(at);
    return runFrames(1);
}

bool AutomationDriver::release(const Line& line) {
    if (!holding_) return fail(line.number, "release without hold");
    holding_ = false;
    engine_.input().pushPointerUp(holdPosition_);
    return runFrames(1);
}

// Step i lies i/10 of the way along, so a move from x = 0 to 200 sends 20, 40 and so on up to 200.
// One frame per step shows the game a path instead of a jump.
bool AutomationDriver::moveHeld(Vec2 to) {
    const Vec2 from = holdPosition_;
    for (int i = 1; i <= kMoveSteps; ++i) {
        engine_.input().pushPointerMove(Vec2::lerp(from, to, static_cast<float>(i) / kMoveSteps));
        runFrames(1);
    }
    holdPosition_ = to;
    return true;
}

bool AutomationDriver::move(const Line& line) {
    Vec2 to;
    if (!holding_) return fail(line.number, "move without hold");
    return pointOf(line, 1, to) && moveHeld(to);
}

bool AutomationDriver::drag(const Line& line) {
    Vec2 from, to;
    if (line.words.size() < 3 || line.words.size() > 4)
        return fail(line.number, "drag needs an object and X Y or another object");
    // Both ends are resolved before the press, so a bad target leaves no pointer down. The end
    // point is fixed here and does not follow an object that moves during the drag.
    if (!pointerAt(line.words[1], line.number, from) || !pointOf(line, 2, to)) return false;
    Input& in = engine_.input();
    in.pushPointerMove(from);
    in.pushPointerDown(from);
    runFrames(1);
    // moveHeld() takes its start from holdPosition_, so this must be set before the call.
    holdPosition_ = from;
    moveHeld(to);
    in.pushPointerUp(to);
    return runFrames(1);
}

bool AutomationDriver::key(const Line& line) {
    if (line.words.size() != 2) return fail(line.number, "key needs a key name");
    for (const KeyName& k : kKeys)
        if (line.words[1] == k.name) {
            engine_.input().pushKeyDown(k.key);
            // The key stays down for one whole frame, so the game can see it pressed before the
            // release arrives.
            runFrames(1);
            engine_.input().pushKeyUp(k.key);
            return runFrames(1);
        }
    return fail(line.number, "unknown key '" + line.words[1] + "'");
}

bool AutomationDriver::screenshot(const Line& line) {
    if (line.words.size() != 2) return fail(line.number, "screenshot needs a file name");
    if (const std::string problem = screenshotProblem(line.words[1]); !problem.empty())
        return fail(line.number, "cannot save screenshot " + line.words[1] + ": " + problem);
    Renderer* r = backend_.renderer();
    if (!r) return fail(line.number, "cannot draw a screenshot here");
    engine_.render(*r);
    if (!r->saveScreenshot(line.words[1])) return fail(line.number, "cannot save screenshot " + line.words[1]);
    return true;
}

bool AutomationDriver::dump(const Line&) {
    // Written straight to the output: a large scene's text is never held whole beside its tree.
    out_ << SceneDump::dump(engine_) << '\n';
    out_.flush();
    return true;
}

bool AutomationDriver::expectScene(const Line& line) {
    if (line.words.size() != 2) return fail(line.number, "expect-scene needs a scene name");
    Scene* s = engine_.scenes().activeScene();
    std::string now = s ? s->name() : "(none)";
    if (now != line.words[1]) return fail(line.number, "expected scene " + line.words[1] + ", active scene is " + now);
    return true;
}

bool AutomationDriver::echo(const Line& line) {
    // Everything after the word and one blank, as written.
    const std::size_t at = line.text.find("echo") + 4;
    // For "echo hi", at is 4 and the text from 5 on is printed; further blanks are kept. A bare
    // "echo" has nothing after position 4 and prints an empty line.
    out_ << line.text.substr(std::min(line.text.size(), at + (line.text.size() > at ? 1 : 0))) << '\n';
    out_.flush();
    return true;
}

bool AutomationDriver::stats(const Line&) {
    const Renderer* r = backend_.renderer();
    out_ << "frames-drawn " << (r ? r->framesDrawn() : 0u) << " window-updates " << (r ? r->windowUpdates() : 0u)
         << '\n';
    out_.flush();
    return true;
}

bool AutomationDriver::figures(const Line&) {
    const std::string pairs = Figures::line();
    out_ << "figures" << (pairs.empty() ? "" : " ") << pairs << '\n';
    out_.flush();
    return true;
}

bool AutomationDriver::quit(const Line&) {
    // Set here as well, so no later runFrames() call starts another frame.
    stopped_ = true;
    engine_.quit();
    return true;
}

} // namespace eng
