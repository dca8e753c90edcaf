// The game in a browser page: the browser calls each frame, the page runs script lines and hands
// the back button on as the back key. Built only for the browser; the desktop never calls it.
#pragma once
#include <functional>

namespace eng {

class Backend;
class Engine;

class WebPage {
public:
    /// What the page drives: the game's engine and backend (script lines run on them), one frame
    /// of the game, and the length every frame lasts while a script line runs (0: the clock's).
    struct Game {
        Engine& engine;
        Backend& backend;
        std::function<void()> frame;
        std::function<void(float seconds)> setFixedStep;
    };

    /// Gives `game`'s frames to the browser's animation-frame callback. Does not return: the
    /// caller's stack (and the game on it) stays alive while the page runs.
    static void run(const Game& game);
    /// Marks a moment of the start-up on the page's performance timeline ("numzo:NAME"), where
    /// the benchmark reads where the time before the first frame went; nothing outside a page.
    static void mark(const char* name);
};

} // namespace eng
