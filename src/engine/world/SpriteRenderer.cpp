#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/PixelSnap.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"

namespace eng {

SpriteRenderer& SpriteRenderer::addTo(GameObject& o, const SpriteDef& def) {
    SpriteRenderer& s = o.addComponent<SpriteRenderer>();
    s.sprite = def.sprite;
    s.shape = def.shape;
    s.color = def.color;
    s.size = def.size;
    s.sortingOrder = def.sortingOrder;
    s.flipX = def.flipX;
    return s;
}

// Centred on the object. Absolute scales keep a mirrored object's size positive: width 2 at scale
// -1.5 gives 3.
Rect SpriteRenderer::worldBounds() const {
    Vec2 p = gameObject().position();
    Vec2 s = gameObject().lossyScale();
    float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

void SpriteRenderer::drawWorld(Renderer& r, const Camera& cam) {
    Rect b = worldBounds();
    Vec2 tl = cam.worldToCanvas({b.x, b.y + b.h});
    Vec2 br = cam.worldToCanvas({b.x + b.w, b.y});
    Rect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    bool flip = flipX != (gameObject().lossyScale().x < 0);
    if (!sprite.empty()) {
        const float angle = -gameObject().rotation();
        r.drawPicture(r.picture(sprite), PixelSnap::picture(r, dst, angle == 0 && !flip), color, angle, flip);
        return;
    }
    switch (shape) {
    case Shape::Rect: r.fillRect(dst, color); break;
    case Shape::RoundedRect: r.fillRoundedRect(dst, std::min(dst.w, dst.h) * 0.2f, color); break;
    case Shape::Circle: r.fillCircle(dst.center(), std::min(dst.w, dst.h) * 0.5f, color); break;
    }
}

} // namespace eng
