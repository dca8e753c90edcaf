// A resizable window with an SDL renderer; mouse and touch arrive as one pointer on the canvas.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/backends/Backend.h"

struct SDL_Window;

namespace eng {

class SdlBackend : public Backend {
public:
    /// Opens a window of `windowW` x `windowH` titled `title`; `ok()` tells whether it worked.
    SdlBackend(int windowW, int windowH, int canvasW, int canvasH, const std::string& title);
    ~SdlBackend() override;
    bool ok() const { return renderer_ != nullptr; }

    bool pumpEvents(Engine& engine) override;
    float frameTime() override;
    Renderer* renderer() override { return renderer_.get(); }
    bool presentsFrames() const override { return true; }
    void present() override;

private:
    Vec2 toCanvas(int x, int y) const;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::uint64_t last_ = 0;
    bool vsync_ = false;
};

} // namespace eng
