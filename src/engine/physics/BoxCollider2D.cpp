// Box collider: four mapped corners as one polygon fixture.
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include <box2d/box2d.h>

namespace eng {
namespace {
// Below this a side is too thin for Box2D to build a polygon from.
constexpr float kMinSide = 0.01f;
} // namespace

void BoxCollider2D::appendShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {size.x, size.y, offset.x, offset.y});
}

void BoxCollider2D::buildFixtures(b2Body& body, const b2FixtureDef& def, const ShapeFrame& frame) {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {frame.apply(offset + Vec2{-h.x, -h.y}), frame.apply(offset + Vec2{h.x, -h.y}),
                       frame.apply(offset + Vec2{h.x, h.y}), frame.apply(offset + Vec2{-h.x, h.y})};
    Vec2 sideA = corners[1] - corners[0], sideB = corners[3] - corners[0];
    float area = std::fabs(sideA.x * sideB.y - sideA.y * sideB.x);
    if (sideA.length() < kMinSide || sideB.length() < kMinSide || area < kMinSide * kMinSide) return;
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i) points[i] = {corners[i].x, corners[i].y};
    b2PolygonShape shape;
    shape.Set(points, 4);
    b2FixtureDef d = def;
    d.shape = &shape;
    addFixture(body, d);
}

} // namespace eng
