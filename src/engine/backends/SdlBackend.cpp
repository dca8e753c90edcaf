#include "engine/backends/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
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
} // namespace

SdlBackend::SdlBackend(int windowW, int windowH, int canvasW, int canvasH, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Cannot start the video system: ") + SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("Cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    vsync_ = r != nullptr;
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::error(std::string("Cannot draw into the window: ") + SDL_GetError());
        return;
    }
    int w = windowW, h = windowH;
    SDL_GetRendererOutputSize(r, &w, &h);
    renderer_ = std::make_unique<Renderer>(r, w, h, canvasW, canvasH);
    last_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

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
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) in.pushPointerDown(toCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) in.pushPointerUp(toCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: in.pushPointerMove(toCanvas(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) in.pushKeyDown(keyOf(e.key.keysym.sym));
            break;
        case SDL_KEYUP: in.pushKeyUp(keyOf(e.key.keysym.sym)); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
                renderer_->resize(w, h);
            }
            break;
        default: break; // touches arrive as mouse events (SDL's default)
        }
    }
    return true;
}

float SdlBackend::frameTime() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency());
    last_ = now;
    // A long stall (window dragged, debugger) must not jump the game far ahead.
    return std::clamp(dt, 0.0f, 0.1f);
}

void SdlBackend::present() {
    renderer_->present();
#ifndef __EMSCRIPTEN__
    // The browser paces frames itself; a delay there would only hold up the page's one thread.
    if (!vsync_) SDL_Delay(12);
#endif
}

} // namespace eng
