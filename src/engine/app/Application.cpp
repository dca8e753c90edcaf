#include "engine/app/Application.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <random>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/app/ScriptInput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/app/WebPage.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backends/HeadlessBackend.h"
#include "engine/backends/SdlBackend.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Paths.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"

#include <unistd.h>

namespace eng {
namespace {
// After this long without a change on screen, frames wait for input or the next scheduled
// change; at least this often they still run, for components that count time themselves.
constexpr double kStillAfterSeconds = 0.5;
constexpr double kStillFrameSeconds = 0.1;
#ifdef __EMSCRIPTEN__
// A page shows a frame only once its callback has returned, so the sound device (a new audio
// context, tens of milliseconds) opens on the frame after the first instead of holding it up.
constexpr long long kAudioFrame = 2;
#else
constexpr long long kAudioFrame = 1;
#endif
} // namespace

Application::Application(AppOptions options) : options_(std::move(options)), started_(std::chrono::steady_clock::now()) {
    if (!options_.dataDir.empty()) Paths::setDataDir(options_.dataDir);
    Log::info("Assets from " + Paths::assetDir() + ", data in " + Paths::dataDir());
    Random::seed(options_.hasSeed ? options_.seed : std::random_device{}());
    if (options_.headless) {
        // No sound card and no display are needed headless.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    SDL_Init(0);
    WebPage::mark("sdl");
    EngineOptions eo;
    eo.headless = options_.headless;
    eo.audio = false; // opened after the first frame
    eo.settings = options_.settings;
    engine_ = std::make_unique<Engine>(eo);
    WebPage::mark("engine");
    if (options_.headless) {
        backend_ = std::make_unique<HeadlessBackend>(eo.canvasWidth, eo.canvasHeight);
    } else if (!visibleDisplay()) {
        // A window nobody can see could never be closed, so the game would never end.
        startError_ = tr("pencereyi gösterecek bir ekran yok; bir ekranda çalıştırın ya da --headless kullanın");
        backend_ = std::make_unique<HeadlessBackend>(eo.canvasWidth, eo.canvasHeight);
    } else {
        auto sdl = std::make_unique<SdlBackend>(options_.windowWidth, options_.windowHeight, eo.canvasWidth,
                                                eo.canvasHeight, options_.windowTitle, options_.renderer);
        if (sdl->ok()) {
            backend_ = std::move(sdl);
        } else {
            Log::error("No window could be opened; use --headless with --script, or run under a display");
            backend_ = std::make_unique<HeadlessBackend>(eo.canvasWidth, eo.canvasHeight);
            noWindow_ = true;
        }
    }
    WebPage::mark("window");
}

Application::~Application() {
    engine_.reset();
    backend_.reset();
    Fonts::closeAll();
    SDL_Quit();
}

bool Application::frame() {
    if (!backend_->pumpEvents(*engine_)) return false;
    const float clock = backend_->frameTime(); // read every frame, so the clock stays current
    engine_->step(fixedStep_ > 0 ? fixedStep_ : clock);
    if (frames_ == 0) WebPage::mark("step");
    bool drew = false;
    if (backend_->presentsFrames())
        if (Renderer* r = backend_->renderer()) {
            engine_->render(*r);
            // Also what a script's screenshot drew in between.
            drew = r->presentPending();
            if (drew) backend_->present();
        }
    if (++frames_ == 1) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count();
        Log::info("First frame after " + std::to_string(ms) + " ms");
    }
    if (frames_ == kAudioFrame && options_.audio && !options_.headless) engine_->audio().openDevice();
    if (options_.frames >= 0 && frames_ >= options_.frames) return false;
    if (engine_->quitRequested()) return false;
    if (backend_->presentsFrames()) rest(drew);
    return true;
}

void Application::rest(bool drew) {
#ifdef __EMSCRIPTEN__
    (void)drew; // the browser calls each frame when it is time; waiting here would hold up the page
#else
    const auto now = std::chrono::steady_clock::now();
    if (drew || frames_ == 1) lastChange_ = now;
    const double still = std::chrono::duration<double>(now - lastChange_).count();
    if ((scripted_ && !betweenLines_) || still < kStillAfterSeconds) {
        backend_->pace();
        return;
    }
    const double seconds = engine_->secondsToNextSchedule(kStillFrameSeconds);
    if (betweenLines_)
        restSeconds_ = seconds;
    else
        backend_->waitForEvent(seconds);
#endif
}

int Application::runScript() {
    scripted_ = true;
    std::ifstream file;
    const bool fromStdin = options_.script == "-";
    if (!fromStdin) {
        file.open(options_.script);
        if (!file) {
            std::cerr << fill(tr("{0} betiği okunamıyor"), {options_.script}) << "\n";
            return 2;
        }
    }
    ScriptInput input(STDIN_FILENO);
    AutomationDriver driver(*engine_, *backend_, [this] { return frame(); }, std::cout);
    std::string line;
    int number = 0;
    for (;;) {
        if (fromStdin) {
            // In a window, keep drawing while a program on standard input is thinking.
            const int waitMs = backend_->presentsFrames() ? static_cast<int>(restSeconds_ * 1000.0 + 0.5) : -1;
            restSeconds_ = 0;
            const ScriptInput::Next got = input.next(line, waitMs);
            if (got == ScriptInput::Next::End) break;
            if (got == ScriptInput::Next::Nothing) {
                betweenLines_ = true;
                const bool more = frame();
                betweenLines_ = false;
                if (!more) return 0;
                continue;
            }
        } else if (!std::getline(file, line)) {
            break;
        }
        ++number;
        if (!driver.execute(line, number)) {
            std::cerr << driver.error() << std::endl;
            return 1;
        }
        if (driver.stopped()) return 0;
    }
    scripted_ = false; // the player has the window now
    if (backend_->presentsFrames())
        while (frame()) {
        }
    return 0;
}

bool Application::visibleDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true; // the window's own start says why
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string chosen = driver ? driver : "";
    // SDL falls back to drivers that draw nowhere when there is no display; asked for by name
    // (SDL_VIDEODRIVER), they are what the caller wants.
    const bool invisible = chosen == "offscreen" || chosen == "dummy" || chosen == "evdev";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool visible = !invisible || (asked && *asked);
    // The window opens on this start of the video subsystem (SDL counts its starts): starting it
    // again would connect to the display a second time, tens of milliseconds before the first frame.
    if (!visible) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return visible;
}

int Application::run(const std::string& firstScene) {
    if (!startError_.empty()) {
        std::cerr << "numzo: " << startError_ << "\n";
        return 2;
    }
    const std::string& start = options_.scene.empty() ? firstScene : options_.scene;
    if (!engine_->scenes().hasScene(start)) {
        std::cerr << fill(tr("bilinmeyen sahne '{0}'"), {start}) << "\n";
        return 2;
    }
    engine_->scenes().loadScene(start);
    engine_->scenes().applyPending(); // the first scene stands before the first frame
    WebPage::mark("scene");
    if (!options_.script.empty()) return runScript();
    // Without a window and a script nothing could ever end the game.
    if (noWindow_ && options_.frames < 0) return 3;
#ifdef __EMSCRIPTEN__
    // The browser calls each frame from here on; this does not return.
    WebPage::run({.engine = *engine_,
                  .backend = *backend_,
                  .frame = [this] { frame(); },
                  .setFixedStep = [this](float seconds) { setFixedStep(seconds); }});
#endif
    while (frame()) {
    }
    return 0;
}

} // namespace eng
