// No window, no sound card: fixed 1/60 s frames and an offscreen renderer made only for screenshots.
#pragma once
#include <memory>

#include "engine/backends/Backend.h"

namespace eng {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int canvasW, int canvasH) : canvasW_(canvasW), canvasH_(canvasH) {}
    ~HeadlessBackend() override;
    bool pumpEvents(Engine&) override { return true; }
    float frameTime() override { return 1.0f / 60.0f; }
    Renderer* renderer() override;
    bool presentsFrames() const override { return false; }
    void present() override {}

private:
    int canvasW_, canvasH_;
    std::unique_ptr<Renderer> renderer_;
    bool failed_ = false;
};

} // namespace eng
