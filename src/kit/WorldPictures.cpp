#include "kit/WorldPictures.h"

#include "engine/Scene.h"
#include "engine/world/SpriteRenderer.h"

using namespace eng;

SpriteRenderer& WorldPictures::worldSprite(Scene& scene, const std::string& name, Vec2 at, const SpriteDef& look) {
    GameObject& o = scene.createObject(name);
    o.setPosition(at);
    return SpriteRenderer::addTo(o, look);
}

SpriteDef WorldPictures::worldPicture(const std::string& sprite, float size, int order, uint8_t alpha) {
    return {.sprite = sprite,
            .shape = SpriteRenderer::Shape::Rect,
            .color = Color{255, 255, 255, alpha},
            .size = {size, size},
            .sortingOrder = order};
}
