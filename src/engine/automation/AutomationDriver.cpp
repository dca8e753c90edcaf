#include "engine/automation/AutomationDriver.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/automation/SceneDump.h"
#include "engine/backends/Backend.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool number(const std::string& s, float& v) {
    char* end = nullptr;
    v = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(v);
}

GameObject* search(GameObject& o, const std::string& x) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name == x) return &o;
    std::string p = o.path();
    if (p.size() > x.size() && p.compare(p.size() - x.size(), x.size(), x) == 0 && p[p.size() - x.size() - 1] == '/')
        return &o;
    for (auto& c : o.children())
        if (GameObject* f = search(*c, x)) return f;
    return nullptr;
}
} // namespace

const char* AutomationDriver::help() {
    return "Script lines (one per line; '#' starts a comment):\n"
           "  wait SECONDS          run frames for that much game time\n"
           "  frames N              run N frames\n"
           "  tap NAME|PATH         press and release at the centre of the first active match\n"
           "  tap-at X Y            press and release at canvas point (1080 x 1920, y down)\n"
           "  hold NAME|PATH | X Y  press and keep the pointer down\n"
           "  release               lift the held pointer\n"
           "  drag NAME|PATH X Y    press on the object, move to X Y over a few frames, release\n"
           "  key escape|enter|space|left|right|up|down\n"
           "  screenshot FILE.png   save what the screen shows\n"
           "  dump                  print the loaded scenes' object trees as one JSON line\n"
           "  expect-scene NAME     fail unless NAME is the active scene\n"
           "  echo TEXT             print TEXT (a marker for programs reading the output)\n"
           "  quit                  end the game\n";
}

AutomationDriver::AutomationDriver(Engine& engine, Backend& backend, std::function<bool()> frame, std::ostream& out)
    : engine_(engine), backend_(backend), frame_(std::move(frame)), out_(out) {}

bool AutomationDriver::fail(int line, const std::string& what) {
    error_ = "line " + std::to_string(line) + ": " + what;
    return false;
}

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
    for (auto& r : e.scenes().persistentScene().roots())
        if (GameObject* f = search(*r, x)) return f;
    return nullptr;
}

bool AutomationDriver::pointerAt(const std::string& target, int line, Vec2& out) {
    GameObject* o = findTarget(engine_, target);
    if (!o) return fail(line, "no active object named '" + target + "'");
    LayoutGroup::layoutAll(engine_);
    out = objectCanvasRect(*o).center();
    return true;
}

bool AutomationDriver::execute(const std::string& raw, int line) {
    std::string text = raw;
    if (auto hash = text.find('#'); hash != std::string::npos && text.find_first_not_of(" \t") == hash) text.clear();
    std::vector<std::string> w = words(text);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    Input& in = engine_.input();
    float a = 0, b = 0;

    if (cmd == "wait") {
        if (w.size() != 2 || !number(w[1], a) || a < 0) return fail(line, "wait needs a number of seconds");
        float dt = backend_.presentsFrames() ? 1.0f / 60.0f : backend_.frameTime();
        return runFrames(std::max(1, static_cast<int>(std::ceil(a / dt - 1e-4f))));
    }
    if (cmd == "frames") {
        if (w.size() != 2 || !number(w[1], a) || a < 0) return fail(line, "frames needs a whole number");
        return runFrames(static_cast<int>(a));
    }
    if (cmd == "tap" || cmd == "tap-at") {
        Vec2 p;
        if (cmd == "tap") {
            if (w.size() != 2) return fail(line, "tap needs one object name or path");
            if (!pointerAt(w[1], line, p)) return false;
        } else {
            if (w.size() != 3 || !number(w[1], a) || !number(w[2], b)) return fail(line, "tap-at needs X and Y");
            p = {a, b};
        }
        in.pushPointerMove(p);
        in.pushPointerDown(p);
        runFrames(1);
        in.pushPointerUp(p);
        return runFrames(1);
    }
    if (cmd == "hold") {
        Vec2 p;
        if (w.size() == 3 && number(w[1], a) && number(w[2], b)) {
            p = {a, b};
        } else if (w.size() == 2) {
            if (!pointerAt(w[1], line, p)) return false;
        } else {
            return fail(line, "hold needs an object or X Y");
        }
        holdPosition_ = p;
        holding_ = true;
        in.pushPointerMove(p);
        in.pushPointerDown(p);
        return runFrames(1);
    }
    if (cmd == "release") {
        if (!holding_) return fail(line, "release without hold");
        holding_ = false;
        in.pushPointerUp(holdPosition_);
        return runFrames(1);
    }
    if (cmd == "drag") {
        Vec2 from;
        if (w.size() != 4 || !number(w[2], a) || !number(w[3], b)) return fail(line, "drag needs an object and X Y");
        if (!pointerAt(w[1], line, from)) return false;
        Vec2 to{a, b};
        in.pushPointerMove(from);
        in.pushPointerDown(from);
        runFrames(1);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            in.pushPointerMove(Vec2::lerp(from, to, static_cast<float>(i) / steps));
            runFrames(1);
        }
        in.pushPointerUp(to);
        return runFrames(1);
    }
    if (cmd == "key") {
        if (w.size() != 2) return fail(line, "key needs a key name");
        static const std::pair<const char*, Key> keys[] = {{"escape", Key::Escape}, {"back", Key::Escape},
                                                           {"enter", Key::Enter},   {"space", Key::Space},
                                                           {"left", Key::Left},     {"right", Key::Right},
                                                           {"up", Key::Up},         {"down", Key::Down}};
        for (auto& [name, key] : keys)
            if (w[1] == name) {
                in.pushKeyDown(key);
                runFrames(1);
                in.pushKeyUp(key);
                return runFrames(1);
            }
        return fail(line, "unknown key '" + w[1] + "'");
    }
    if (cmd == "screenshot") {
        if (w.size() != 2) return fail(line, "screenshot needs a file name");
        Renderer* r = backend_.renderer();
        if (!r) return fail(line, "cannot draw a screenshot here");
        engine_.render(*r);
        if (!r->saveScreenshot(w[1])) return fail(line, "cannot save screenshot " + w[1]);
        return true;
    }
    if (cmd == "dump") {
        out_ << SceneDump::dump(engine_).dump() << '\n';
        out_.flush();
        return true;
    }
    if (cmd == "expect-scene") {
        if (w.size() != 2) return fail(line, "expect-scene needs a scene name");
        Scene* s = engine_.scenes().activeScene();
        std::string now = s ? s->name() : "(none)";
        if (now != w[1]) return fail(line, "expected scene " + w[1] + ", active scene is " + now);
        return true;
    }
    if (cmd == "echo") {
        out_ << text.substr(text.find("echo") + 4 + (text.size() > text.find("echo") + 4 ? 1 : 0)) << '\n';
        out_.flush();
        return true;
    }
    if (cmd == "quit") {
        stopped_ = true;
        engine_.quit();
        return true;
    }
    return fail(line, "unknown command '" + cmd + "'");
}

} // namespace eng
