#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/PixelSnap.h"
#include "engine/render/Renderer.h"

namespace eng {

void Image::setStyle(const BoxStyle& style) {
    color = style.color;
    gradient = style.bottom.has_value();
    // Without a bottom colour the old colorBottom stays, but draw() ignores it while `gradient` is
    // false.
    if (style.bottom) colorBottom = *style.bottom;
    cornerRadius = style.radius;
    outlineWidth = style.outline;
    outlineColor = style.outlineColor;
    shadowOffset = style.shadow;
    raycastTarget = style.raycastTarget;
}

namespace {
Color faded(Color c, float alpha) { return c.withAlpha(static_cast<std::uint8_t>(c.a * alpha)); }
} // namespace

void Image::draw(Renderer& r, const Rect& rect, float alpha) {
    if (alpha <= 0 || rect.w <= 0 || rect.h <= 0) return;
    Rect shown = rect;
    Rect src{0, 0, 1, 1};
    if (fillMethod == Fill::Horizontal) {
        shown.w = rect.w * fill_;
        src.w = fill_;
        if (fillReversed) {
            shown.x = rect.x + rect.w - shown.w;
            src.x = 1 - fill_;
        }
    } else if (fillMethod == Fill::Vertical) {
        shown.h = rect.h * fill_;
        src.h = fill_;
        if (!fillReversed) {
            shown.y = rect.y + rect.h - shown.h;
            src.y = 1 - fill_;
        }
    }
    if (shown.w <= 0 || shown.h <= 0) return;

    if (!sprite.empty()) {
        // Off screen (a menu page scrolled away) the picture is not even loaded.
        if (r.hidden(rect, gameObject().rotation() != 0)) return;
        const Renderer::Picture& p = r.picture(sprite);
        if (!p.texture) return;
        Rect dst = rect;
        if (preserveAspect && p.width > 0 && p.height > 0) {
            float k = std::min(rect.w / p.width, rect.h / p.height);
            dst = {rect.x + (rect.w - p.width * k) * 0.5f, rect.y + (rect.h - p.height * k) * 0.5f, p.width * k,
                   p.height * k};
        }
        if (fillMethod != Fill::None) {
            // Show the filled share of the picture, in place.
            Rect part{dst.x + dst.w * src.x, dst.y + dst.h * src.y, dst.w * src.w, dst.h * src.h};
            const float angle = gameObject().rotation() * -1.0f;
            r.drawPicture(p, PixelSnap::picture(r, part, angle == 0), faded(color, alpha), angle, false, &src);
            return;
        }
        const float angle = -gameObject().rotation();
        r.drawPicture(p, PixelSnap::picture(r, dst, angle == 0), faded(color, alpha), angle);
        return;
    }

    // A box: shadow, border, body, turned with its object. A partial fill clips the same
    // rounded shape.
    bool clipped = fillMethod != Fill::None && fill_ < 1;
    if (clipped) r.pushClip(shown);
    const float angle = -gameObject().rotation();
    if (shadowOffset > 0) {
        Rect s = rect;
        s.y += shadowOffset;
        const Color shade = faded(Color{0, 0, 0, 45}, alpha);
        r.fillRoundedRect(s, cornerRadius, shade, shade, angle);
    }
    Color bottom = gradient ? colorBottom : color;
    if (outlineWidth > 0) {
        const Color ring = faded(outlineColor, alpha);
        r.fillRoundedRect(rect, cornerRadius, ring, ring, angle);
        Rect in{rect.x + outlineWidth, rect.y + outlineWidth, rect.w - 2 * outlineWidth, rect.h - 2 * outlineWidth};
        r.fillRoundedRect(in, std::max(0.0f, cornerRadius - outlineWidth), faded(color, alpha), faded(bottom, alpha),
                          angle);
    } else {
        r.fillRoundedRect(rect, cornerRadius, faded(color, alpha), faded(bottom, alpha), angle);
    }
    if (clipped) r.popClip();
}

} // namespace eng
