// Circle collider: one circle fixture at the mapped centre.
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

namespace eng {

void CircleCollider2D::appendShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {radius, offset.x, offset.y});
}

void CircleCollider2D::buildFixtures(b2Body& body, const b2FixtureDef& def, const ShapeFrame& frame) {
    // A circle cannot be stretched, so the longer axis decides: axes of length 2 and 3 turn radius
    // 0.5 into 1.5.
    float r = radius * frame.radiusScale();
    // Written this way round, the test also rejects a NaN radius.
    if (!(r > 0)) return;
    Vec2 c = frame.apply(offset);
    b2CircleShape shape;
    shape.m_p = {c.x, c.y};
    shape.m_radius = r;
    // Box2D copies the shape when the fixture is created, so a local one is enough.
    b2FixtureDef d = def;
    d.shape = &shape;
    addFixture(body, d);
}

} // namespace eng
