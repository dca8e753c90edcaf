#include "engine/ui/Chart.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace eng {
namespace {
Color faded(Color c, float alpha) { return c.withAlpha(static_cast<std::uint8_t>(c.a * alpha)); }
} // namespace

Vec2 Chart::pointOf(const Rect& plot, std::size_t count, std::size_t index, float value) {
    const float slot = plot.w / static_cast<float>(std::max<std::size_t>(count, 1));
    return {plot.x + slot * (static_cast<float>(index) + 0.5f), plot.y + plot.h * (1 - std::clamp(value, 0.0f, 1.0f))};
}

void Chart::draw(Renderer& r, const Rect& rect, float alpha) {
    if (alpha <= 0 || rect.w <= 0 || rect.h <= 0) return;
    r.fillRoundedRect(rect, 24, faded(background, alpha));
    const Rect plot{rect.x + padding, rect.y + padding, rect.w - 2 * padding, rect.h - 2 * padding};
    if (plot.w <= 0 || plot.h <= 0) return;
    for (float share : {0.25f, 0.5f, 0.75f})
        r.fillRect({plot.x, plot.y + plot.h * share - 1, plot.w, 2}, faded(guides, alpha));
    r.fillRect({plot.x, plot.y + plot.h - 2, plot.w, 3}, faded(guides.withAlpha(static_cast<std::uint8_t>(std::min(255, guides.a * 3))), alpha));

    const Color ink = faded(color, alpha);
    const std::size_t n = values.size();
    const float slot = plot.w / static_cast<float>(std::max<std::size_t>(n, 1));
    if (kind == Kind::Bars) {
        const float width = std::max(2.0f, slot * 0.7f);
        for (std::size_t i = 0; i < n; ++i) {
            if (values[i] < 0) continue;
            const Vec2 top = pointOf(plot, n, i, values[i]);
            // A day of all wrong answers still shows a sliver, so it reads as played.
            const float h = std::max(4.0f, plot.y + plot.h - top.y);
            r.fillRoundedRect({top.x - width / 2, plot.y + plot.h - h, width, h}, std::min(width / 2, 8.0f), ink);
        }
        return;
    }
    const Vec2* last = nullptr;
    Vec2 previous;
    for (std::size_t i = 0; i < n; ++i) {
        if (values[i] < 0) {
            last = nullptr;
            continue;
        }
        const Vec2 p = pointOf(plot, n, i, values[i]);
        if (last) {
            // A segment is a thin bar turned about its middle.
            const float dx = p.x - previous.x, dy = p.y - previous.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
            const Vec2 mid{(p.x + previous.x) / 2, (p.y + previous.y) / 2};
            r.fillRoundedRect({mid.x - length / 2, mid.y - lineWidth / 2, length, lineWidth}, lineWidth / 2, ink, ink,
                              angle);
        }
        r.fillCircle(p, lineWidth, ink);
        previous = p;
        last = &previous;
    }
}

} // namespace eng
