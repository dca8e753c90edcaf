// A picture (or a plain rounded shape) standing in the world, drawn in sorting order.
#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/world/WorldDrawable.h"

namespace eng {

struct SpriteDef;

class SpriteRenderer : public WorldDrawable {
public:
    enum class Shape { Rect, RoundedRect, Circle };
    /// Resource path of the picture ("Sprites/hero"); empty draws `shape` in `color`.
    std::string sprite;
    Shape shape = Shape::RoundedRect;
    Color color{255, 255, 255, 255};
    /// Size in world units before the object's scale.
    Vec2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;

    /// Adds a sprite looking like `def` to `o`.
    static SpriteRenderer& addTo(GameObject& o, const SpriteDef& def);

    /// World-space bounds (axis-aligned, rotation ignored).
    Rect worldBounds() const;

    int drawOrder() const override { return sortingOrder; }
    void drawWorld(Renderer& renderer, const Camera& camera) override;
};

/// A picture or shape standing in the world: what it shows, its size in world units (before the
/// object's scale) and its place in the drawing order. The defaults are a sprite's own.
struct SpriteDef {
    /// Resource path of the picture; empty draws `shape` in `color`.
    std::string sprite{};
    SpriteRenderer::Shape shape = SpriteRenderer::Shape::RoundedRect;
    Color color{255, 255, 255, 255};
    Vec2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;
};

} // namespace eng
