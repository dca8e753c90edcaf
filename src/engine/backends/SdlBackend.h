// A resizable window with an SDL renderer; mouse and touch arrive as one pointer on the canvas.
// Software drawing where the machine has no graphics hardware, accelerated where it has.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/backends/Backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class SdlBackend : public Backend {
public:
    /// Opens a window of `windowW` x `windowH` titled `title` drawn by `renderer` ("auto",
    /// "software", "accelerated"); `ok()` tells whether it worked.
    SdlBackend(int windowW, int windowH, int canvasW, int canvasH, const std::string& title,
               const std::string& renderer = "auto");
    ~SdlBackend() override;
    bool ok() const { return renderer_ != nullptr; }

    bool pumpEvents(Engine& engine) override;
    float frameTime() override;
    Renderer* renderer() override { return renderer_.get(); }
    bool presentsFrames() const override { return true; }
    void present() override;
    void pace() override;
    void waitForEvent(double seconds) override;

    /// Whether `auto` picks the software renderer here: no GPU device node, or software GL.
    static bool preferSoftware();

private:
    SDL_Renderer* createRenderer(const std::string& choice);
    Vec2 toCanvas(int x, int y) const;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::uint64_t last_ = 0;
    bool vsync_ = false;
    bool presented_ = false;
};

} // namespace eng
