// The game in a browser page: the browser calls each frame, the page runs script lines and hands
// the back button on as the back key. Built only for the browser; the desktop never calls it.
#pragma once

namespace eng {

class Application;

class WebPage {
public:
    /// Gives `app`'s frames to the browser's animation-frame callback. Does not return: the
    /// caller's stack (and `app` on it) stays alive while the page runs.
    static void run(Application& app);
};

} // namespace eng
