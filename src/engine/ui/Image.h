// A picture or a rounded, optionally gradient box; with a fill amount for bars and stars.
#pragma once
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

struct BoxStyle;

class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical };

    /// Resource path of the picture ("Sprites/coin"); empty draws a box in `color`.
    std::string sprite;
    /// Box only: corner radius in canvas pixels and the bottom colour of a vertical gradient
    /// (same as `color` when unset).
    float cornerRadius = 0;
    bool gradient = false;
    Color colorBottom{255, 255, 255, 255};
    /// Box only: a border drawn inside the rect.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 60};
    /// Box only: a soft drop shadow this many canvas pixels below.
    float shadowOffset = 0;
    /// Keeps the picture's proportions inside the rect.
    bool preserveAspect = true;
    Fill fillMethod = Fill::None;
    /// The filled share starts at the right edge (horizontal) or the top (vertical) instead
    /// of the left or the bottom.
    bool fillReversed = false;

    /// 0..1; the engine keeps it in range.
    float fillAmount() const { return fill_; }
    void setFillAmount(float v) { fill_ = clamp01(v); }

    /// Takes the colours, corners, outline, shadow and hit flag of `style`.
    void setStyle(const BoxStyle& style);

    void draw(Renderer& renderer, const Rect& rect, float alpha) override;

private:
    float fill_ = 1;
};

/// How a box looks, in canvas pixels: its colour (the top one of a vertical gradient when
/// `bottom` is given), corner radius, an outline drawn inside, a drop shadow, and whether it
/// takes pointer hits.
struct BoxStyle {
    Color color{255, 255, 255, 255};
    std::optional<Color> bottom{};
    float radius = 24;
    float outline = 0;
    Color outlineColor{0, 0, 0, 60};
    float shadow = 0;
    bool raycastTarget = true;
};

/// How a picture shows: a tint and whether it takes pointer hits.
struct PictureStyle {
    Color tint{255, 255, 255, 255};
    bool raycastTarget = true;
};

} // namespace eng
