// The browser's side of the main loop and the page's entry points (numzo_script, numzo_back),
// which tools/web/page.js wraps as Module.numzoScript and the page's back button.
#include "engine/app/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/automation/AutomationDriver.h"

namespace eng {
namespace {
// Script frames last 1/60 s, as headless ones do, however fast the page runs them.
constexpr float kScriptFrame = 1.0f / 60.0f;

const WebPage::Game* page = nullptr;

// The game asked to end (back on the main menu, a script's quit): the page goes back to where
// the child came from, as a phone app closes; with nowhere to go back to, the game goes on.
void leaveIfAsked() {
    if (!page->engine.quitRequested()) return;
    page->engine.cancelQuit();
    Log::info("The game asked to end: leaving the page");
    EM_ASM({ if (Module.numzoLeave) Module.numzoLeave(); });
}

void browserFrame(void*) {
    static bool first = true;
    if (first) WebPage::mark("frame");
    page->frame();
    leaveIfAsked();
    if (first) {
        first = false;
        EM_ASM({ if (Module.numzoFirstFrame) Module.numzoFirstFrame(); });
    }
}

// The script lines the page runs, one driver for all of them (a held pointer stays held).
struct PageScript {
    std::ostringstream out;
    std::unique_ptr<AutomationDriver> driver;
    std::string text;
    int lines = 0;
};

PageScript& pageScript() {
    static PageScript s;
    return s;
}
} // namespace

void WebPage::run(const Game& game) {
    static const Game kept = game;
    page = &kept;
    emscripten_set_main_loop_arg(browserFrame, nullptr, 0, true);
}

void WebPage::mark(const char* name) {
    EM_ASM({ if (typeof performance == 'object' && performance.mark) performance.mark('numzo:' + UTF8ToString($0)); }, name);
}

} // namespace eng

extern "C" {

/// Runs one script line now; 1 when it worked. numzo_script_text() then holds what it printed,
/// or the error ("line N: ...").
EMSCRIPTEN_KEEPALIVE int numzo_script(const char* line) {
    using namespace eng;
    PageScript& s = pageScript();
    if (!page) {
        s.text = "the game has not started yet";
        return 0;
    }
    if (!s.driver)
        s.driver = std::make_unique<AutomationDriver>(
            page->engine, page->backend,
            [] {
                page->frame();
                leaveIfAsked();
                return true;
            },
            s.out);
    s.out.str("");
    page->setFixedStep(kScriptFrame);
    const bool ok = s.driver->execute(line ? line : "", ++s.lines);
    page->setFixedStep(0);
    s.text = ok ? s.out.str() : s.driver->error();
    if (s.driver->stopped()) s.driver.reset(); // after quit the next line starts afresh
    return ok ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* numzo_script_text() { return eng::pageScript().text.c_str(); }

/// The page's back button: the key Android's back button sends, which the game reads as escape.
EMSCRIPTEN_KEEPALIVE void numzo_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}
}
#else
namespace eng {
void WebPage::mark(const char*) {}
} // namespace eng
#endif
