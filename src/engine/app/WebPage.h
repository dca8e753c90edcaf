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
    /// Marks a moment of the start-up on the page's performance timeline ("numzo:NAME"), where
    /// the benchmark reads where the time before the first frame went; nothing outside a page.
    static void mark(const char* name);
};

} // namespace eng
