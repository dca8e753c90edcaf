// Rect layout of a widget inside its parent's rect, with anchors, pivot and size (canvas pixels, y down).
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

/// Where a widget sits in its parent, in canvas pixels: its centre at `anchor` of the parent's
/// rect ((0, 0) the top-left corner, (1, 1) the bottom-right one), `size` wide and high, moved
/// by `offset` (y down).
struct Placement {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 offset{};
};

class RectTransform : public Component {
public:
    /// 0..1 within the parent rect; (0,0) is the top-left corner.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// 0..1 within this rect: the point placed at the anchor and scaled about.
    Vec2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from its anchor point, canvas pixels.
    Vec2 anchoredPosition{};
    /// Size added to the anchor box (the whole size when both anchors meet).
    Vec2 sizeDelta{100, 100};

    /// Fixed size, centred on the anchor point of the parent, offset from it.
    void place(const Placement& placement);
    /// Fills the parent rect minus insets.
    void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    /// Top-left placed rect relative to the parent's top-left corner (what layout groups use).
    void setTopLeft(float x, float y, float w, float h);

    /// The rect on the canvas, with parents' rects, scales and offsets applied.
    Rect canvasRect() const;
    /// Canvas pixels per local unit (accumulated scale), used for text size.
    float canvasScale() const;
    /// Size of this rect in its own units (before scale).
    Vec2 localSize() const;
    /// canvasRect() given the parent's canvas rect and scale (what a walk down the tree knows);
    /// `scale` gets this one's canvasScale().
    Rect canvasRectWithin(const Rect& parentRect, float parentScale, float& scale) const;

private:
    struct Placed {
        Rect rect;
        float scale;
    };
    Placed compute() const;
    friend class LayoutGroup;
};

/// The canvas rect of any object: its RectTransform rect, else its sprite or collider
/// bounds seen through the main camera, else an empty rect at its position.
Rect objectCanvasRect(const GameObject& object);

} // namespace eng
