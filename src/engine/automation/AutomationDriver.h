// Runs script lines against the live game: taps, waits, keys, dumps, screenshots, expectations.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Backend;
class Engine;
class GameObject;

class AutomationDriver {
public:
    /// `frame` runs one frame of the game and returns false when the game wants to stop.
    AutomationDriver(Engine& engine, Backend& backend, std::function<bool()> frame, std::ostream& out);

    /// Runs one line (1-based number for messages). False on an error; `error()` tells it as
    /// "line N: what is wrong".
    bool execute(const std::string& line, int lineNumber);
    const std::string& error() const { return error_; }
    /// The game asked to stop (window closed, quit) or the script said `quit`.
    bool stopped() const { return stopped_; }

    /// The first active object whose name is `nameOrPath` or whose path ends with "/" + it.
    static GameObject* findTarget(const Engine& engine, const std::string& nameOrPath);
    /// The help text of the script language.
    static const char* help();

private:
    bool fail(int line, const std::string& what);
    bool runFrames(int n);
    bool pointerAt(const std::string& target, int line, Vec2& out);

    Engine& engine_;
    Backend& backend_;
    std::function<bool()> frame_;
    std::ostream& out_;
    std::string error_;
    bool stopped_ = false;
    Vec2 holdPosition_{};
    bool holding_ = false;
};

} // namespace eng
