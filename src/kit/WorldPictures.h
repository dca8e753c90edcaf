// Pictures and shapes standing in the world, outside the canvas.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace eng {
class Scene;
class SpriteRenderer;
struct SpriteDef;
} // namespace eng

class WorldPictures {
public:
    /// A picture or shape standing in the world: the scene's object `name` at `at` (world units).
    static eng::SpriteRenderer& worldSprite(eng::Scene& scene, const std::string& name, eng::Vec2 at,
                                            const eng::SpriteDef& look);
    /// The look of a square picture `size` world units wide, drawn at `order`, opacity `alpha`.
    static eng::SpriteDef worldPicture(const std::string& sprite, float size, int order, uint8_t alpha = 255);
};
