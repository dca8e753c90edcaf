// Runs script lines against the live game: taps, waits, keys, dumps, screenshots, expectations.
#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Backend;
class Engine;
class GameObject;

class AutomationDriver {
    struct Line;

public:
    /// One script command: its name, what follows the name, one line of help and the member
    /// that runs it. The help text and the dispatch both come from commands().
    struct Command {
        std::string name;
        std::string arguments;
        std::string help;
        bool (AutomationDriver::*run)(const Line&);
    };

    /// `frame` runs one frame of the game and returns false when the game wants to stop.
    AutomationDriver(Engine& engine, Backend& backend, std::function<bool()> frame, std::ostream& out);

    /// Runs one line (1-based number for messages). False on an error; `error()` tells it as
    /// "line N: what is wrong".
    bool execute(const std::string& line, int lineNumber);
    const std::string& error() const { return error_; }
    /// The game asked to stop (window closed, quit) or the script said `quit`.
    bool stopped() const { return stopped_; }

    /// The first active object whose name is `nameOrPath`, whose path is it (as the dump
    /// prints it, scene first) or whose path ends with "/" + it.
    static GameObject* findTarget(const Engine& engine, const std::string& nameOrPath);
    /// Where `tap`, `hold` and `drag` press for `nameOrPath` (canvas pixels): the centre of the
    /// first such object whose centre is on the screen now, else of the first one; nothing
    /// when there is none.
    static std::optional<Vec2> aimAt(const Engine& engine, const std::string& nameOrPath);
    /// Every command of the script language, in the order the help lists them.
    static const std::vector<Command>& commands();
    /// The help text of the script language, one line per command.
    static std::string help();

private:
    /// A script line taken apart: its words (the command first), its text and its number.
    struct Line {
        std::vector<std::string> words;
        std::string text;
        int number;
    };

    bool wait(const Line& line);
    bool frames(const Line& line);
    bool tap(const Line& line);
    bool tapAt(const Line& line);
    bool hold(const Line& line);
    bool release(const Line& line);
    bool move(const Line& line);
    bool drag(const Line& line);
    bool key(const Line& line);
    bool screenshot(const Line& line);
    bool dump(const Line& line);
    bool expectScene(const Line& line);
    bool echo(const Line& line);
    bool stats(const Line& line);
    bool figures(const Line& line);
    bool quit(const Line& line);

    bool fail(int line, const std::string& what);
    bool runFrames(int n);
    bool pointerAt(const std::string& target, int line, Vec2& out);
    bool press(Vec2 at);
    /// A point from the line's words from `first` on: "X Y", or an object's centre.
    bool pointOf(const Line& line, std::size_t first, Vec2& out);
    /// Moves the held pointer to `to` in kMoveSteps frames.
    bool moveHeld(Vec2 to);
    static constexpr int kMoveSteps = 10;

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
