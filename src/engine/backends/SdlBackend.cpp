/*
 * Opens an SDL window, chooses an accelerated or software renderer for it and connects both to the
 * engine's frame loop. The constructor stops at the first failure and leaves renderer_ null, so
 * ok() must be checked before events are pumped or frames presented. Pointer positions go through
 * toCanvas() before they are queued in Input. frameTime() stamps last_ as a frame begins,
 * present() notes that something was shown, and pace() uses both to decide whether and how long to
 * sleep.
 */
#include "engine/backends/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
// The Android back button counts as Escape. Keys without a case share Key::Other, so the game
// cannot tell them apart.
Key keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    default: return Key::Other;
    }
}

// An empty string stands for an unknown driver, so the name comparisons that use it simply don't
// match.
std::string driverName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "";
}

/// Whether an OpenGL renderer draws on the CPU (Mesa's llvmpipe, softpipe, swrast).
bool softwareGl(SDL_Renderer* r) {
    // Searching backwards from position 0 is a prefix test: "opengl" and "opengles2" go on, while
    // "direct3d" returns here before any GL call.
    if (driverName(r).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Works only while the GL context made with the renderer is current. Looking the function up
    // at run time avoids linking against OpenGL.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    const std::string text = name ? reinterpret_cast<const char*>(name) : "";
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (text.find(soft) != std::string::npos) return true;
    return false;
}
} // namespace

bool SdlBackend::preferSoftware() {
    // Unset, empty and "0" all fall through to the device check; a value such as "1" settles it at
    // once.
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::strcmp(v, "0") != 0) return true;
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // Graphics hardware shows as a DRM device; without one OpenGL could only draw on the CPU.
    std::error_code ec;
    // With `ec`, a missing /dev/dri gives an empty range instead of an exception, so the loop is
    // skipped and software is preferred.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return true;
#else
    return false;
#endif
}

SDL_Renderer* SdlBackend::createRenderer(const std::string& choice) {
    SDL_Renderer* r = nullptr;
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver named by hint or environment counts only under "auto"; an explicit choice skips it.
    // If that driver fails, the normal selection below takes over.
    if (choice == "auto" && named && *named) {
        // SDL's driver of that name, whatever its flags.
        if (SDL_strcasecmp(named, "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window_, -1, 0);
        if (r) return r;
        Log::error(std::string("No renderer '") + named + "': " + SDL_GetError());
    }
    // Past here the choice is ours: a driver named in the environment must not replace it.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "", SDL_HINT_OVERRIDE);
    // "accelerated" never asks preferSoftware(), so it is tried even on a machine with no graphics
    // device.
    const bool software = choice == "software" || (choice == "auto" && preferSoftware());
    if (!software) {
        r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The GL renderer can be asked its name only once it exists, so "auto" creates it first
        // and judges it after. A window carries one renderer at a time, so a rejected one must be
        // destroyed before the software one is made.
        if (r && choice == "auto" && softwareGl(r)) {
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
    }
    // Also reached when accelerated creation failed, so "accelerated" can still end in software
    // drawing.
    if (!r) {
        // A window surface shown without an OpenGL context: nothing of OpenGL is loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    return r;
}

SdlBackend::SdlBackend(int windowW, int windowH, int canvasW, int canvasH, const std::string& title,
                       const std::string& renderer) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Cannot start the video system: ") + SDL_GetError());
        return;
    }
    // SDL reads this hint as each texture is created, so it is set before there are any; "1" asks
    // for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("Cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* r = createRenderer(renderer);
    if (!r) {
        Log::error(std::string("Cannot draw into the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    // A window surface is shown at once whatever the software renderer's flags say.
    vsync_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
             driverName(r) != "software";
    Log::info("Drawing with SDL's " + driverName(r) + " renderer" + (vsync_ ? ", synchronised with the display" : ""));
    // On a high-DPI display the output can have more pixels than the window has units, say
    // 1600x1200 for 800x600, and the renderer needs the pixels.
    int w = windowW, h = windowH;
    SDL_GetRendererOutputSize(r, &w, &h);
    renderer_ = std::make_unique<Renderer>(r, w, h, canvasW, canvasH);
    // Starts the clock after setup, so the first frameTime() leaves out the time spent opening the
    // window.
    last_ = SDL_GetPerformanceCounter();
}

// The renderer must go before the window it draws into; left to member destruction, it would
// outlive the window.
SdlBackend::~SdlBackend() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

// SDL reports the mouse in window units. With a window 800 wide and a target of 1600, kx is 2, so
// x = 100 becomes target pixel 200, which is then mapped to the canvas. The lower bound of 1
// prevents division by zero.
Vec2 SdlBackend::toCanvas(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float kx = static_cast<float>(renderer_->targetWidth()) / std::max(1, ww);
    float ky = static_cast<float>(renderer_->targetHeight()) / std::max(1, wh);
    return renderer_->targetToCanvas({x * kx, y * ky});
}

bool SdlBackend::pumpEvents(Engine& engine) {
    SDL_Event e;
    Input& in = engine.input();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        // Returns at once; events still queued behind the quit are not read by this call.
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) in.pushPointerDown(toCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) in.pushPointerUp(toCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: in.pushPointerMove(toCanvas(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key gives one KeyDown rather than a stream.
            if (!e.key.repeat) in.pushKeyDown(keyOf(e.key.keysym.sym));
            break;
        case SDL_KEYUP: in.pushKeyUp(keyOf(e.key.keysym.sym)); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                // Asks the renderer because the event's own size is in window units, not pixels.
                SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
                renderer_->resize(w, h);
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                renderer_->invalidate(); // the window lost what it showed
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: renderer_->invalidate(); break;
        default: break; // touches arrive as mouse events (SDL's default)
        }
    }
    return true;
}

// Each call measures from the one before, so call it once per frame. A 2 s stall comes back as
// 0.1.
float SdlBackend::frameTime() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency());
    last_ = now;
    // A long stall (window dragged, debugger) must not jump the game far ahead.
    return std::clamp(dt, 0.0f, 0.1f);
}

void SdlBackend::present() {
    renderer_->present();
    presented_ = true;
}

void SdlBackend::pace() {
    // Clearing the flag makes it cover one frame only: after a frame that presented nothing, the
    // display did not wait, so the sleep below is needed even with vsync.
    const bool waited = presented_ && vsync_;
    presented_ = false;
    if (waited) return;
    constexpr double kFrame = 1.0 / 60.0;
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // With 6 ms spent, 10.67 ms remain and the cast sleeps 10. A frame already over 1/60 s doesn't
    // sleep, which also keeps a negative number out of the unsigned cast.
    if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
}

// Rounds to the nearest millisecond but waits at least 1: 0.0004 s would round to 0 and not wait
// at all.
void SdlBackend::waitForEvent(double seconds) {
    if (seconds <= 0) return;
    // The event stays queued for the next pumpEvents.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000.0 + 0.5)));
}

} // namespace eng
