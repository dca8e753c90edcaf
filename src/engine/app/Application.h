// Runs the game: picks the backend, loads the first scene, drives frames, scripts and the exit code.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"

namespace eng {

class AutomationDriver;
class Backend;
class Engine;

class Application {
public:
    explicit Application(AppOptions options);
    ~Application();

    Engine& engine() { return *engine_; }
    Backend& backend() { return *backend_; }
    /// One frame: platform events, game step, drawing. False when the game should stop.
    bool frame();
    /// Loads `firstScene` (or --scene) and runs until the end; returns the process exit code.
    int run(const std::string& firstScene);
    /// Every frame lasts `seconds` of game time whatever the clock says (0: the backend's clock),
    /// so script lines run from a page play as they do headless.
    void setFixedStep(float seconds) { fixedStep_ = seconds; }

private:
    int runScript();
    /// Whether SDL has a display a window would show on (or was told which driver to use).
    static bool visibleDisplay();
    /// Ends a frame in a window: waits for the next frame's turn, or longer when nothing has
    /// changed on screen for a while (until input or the next scheduled change).
    void rest(bool drew);

    AppOptions options_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Backend> backend_;
    long long frames_ = 0;
    float fixedStep_ = 0;
    bool noWindow_ = false;
    /// Why the game cannot run as asked (exit code 2), or "".
    std::string startError_;
    /// A script counts frames of 1/60 s, so frames never stretch while one runs.
    bool scripted_ = false;
    /// The frames a program on standard input leaves to the game between its lines rest as a
    /// player's do; the rest is waited out on standard input (restSeconds_), so a line wakes it.
    bool betweenLines_ = false;
    double restSeconds_ = 0;
    std::chrono::steady_clock::time_point lastChange_;
};

} // namespace eng
