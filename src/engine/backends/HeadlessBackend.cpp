/*
 * Creates the offscreen renderer on the first request and keeps it for later ones, so a run that
 * asks for no picture never makes one.
 */
#include "engine/backends/HeadlessBackend.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

HeadlessBackend::~HeadlessBackend() { renderer_.reset(); }

Renderer* HeadlessBackend::renderer() {
    if (!renderer_ && !failed_) {
        renderer_ = Renderer::offscreen(canvasW_, canvasH_, canvasW_, canvasH_);
        // A failed attempt is remembered: later calls return nullptr without trying or logging
        // again.
        failed_ = !renderer_;
        if (failed_) Log::error("Headless drawing is unavailable; screenshots will fail");
    }
    return renderer_.get();
}

} // namespace eng
