#include "engine/render/PixelSnap.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace eng {
namespace {
/// Target pixels a size may be off by in its last bits.
constexpr float kSizeSlack = 1.0f / 256.0f;
/// Steps per canvas pixel of the sizes of turned and mirrored pictures.
constexpr float kSizeGrid = 64.0f;

/// The middle of the whole pixel a truncating cast takes `t` to (toward zero, as the cast does).
float middleOf(float t) {
    const float whole = static_cast<float>(static_cast<int>(t));
    return t >= 0 ? whole + 0.5f : whole - 0.5f;
}
} // namespace

Rect PixelSnap::picture(const Renderer& renderer, const Rect& dst, bool upright) {
    const float scale = renderer.scale();
    if (!renderer.software() || !(scale > 0)) return dst;
    const Vec2 origin = renderer.targetToCanvas({0, 0});
    Rect out = dst;
    out.x = origin.x + middleOf((dst.x - origin.x) * scale) / scale;
    out.y = origin.y + middleOf((dst.y - origin.y) * scale) / scale;
    // A size is the difference of two corners that move, so it wavers in its last bits; those
    // must neither change the whole pixels it spans nor the turned copy it is drawn from.
    if (upright) {
        out.w = middleOf(dst.w * scale + kSizeSlack) / scale;
        out.h = middleOf(dst.h * scale + kSizeSlack) / scale;
    } else {
        // Drawn from a copy made at its exact size: kept on a grid of canvas pixels that the
        // sizes screens give (whole ones, halves, quarters) lie on.
        out.w = std::round(dst.w * kSizeGrid) / kSizeGrid;
        out.h = std::round(dst.h * kSizeGrid) / kSizeGrid;
    }
    return out;
}

} // namespace eng
