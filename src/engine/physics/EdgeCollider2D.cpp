// Edge collider: a chain loop for closed lines, two-sided segments for open ones.
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

namespace eng {
namespace {
// Points closer than this are welded; Box2D rejects shorter edges.
constexpr float kWeld = 0.01f;

bool near(Vec2 a, Vec2 b) { return (a - b).length() < kWeld; }
} // namespace

bool EdgeCollider2D::isClosed() const { return points_.size() >= 4 && near(points_.front(), points_.back()); }

void EdgeCollider2D::appendShapeKey(std::vector<float>& key) const {
    for (Vec2 p : points_) key.insert(key.end(), {p.x, p.y});
}

void EdgeCollider2D::buildFixtures(b2Body& body, const b2FixtureDef& def, const ShapeFrame& frame) {
    std::vector<b2Vec2> v;
    for (Vec2 p : points_) {
        Vec2 m = frame.apply(p);
        if (v.empty() || !near({v.back().x, v.back().y}, m)) v.push_back({m.x, m.y});
    }
    bool closed = v.size() >= 4 && near({v.front().x, v.front().y}, {v.back().x, v.back().y});
    if (closed) v.pop_back();
    b2FixtureDef d = def;
    if (closed && v.size() >= 3) {
        b2ChainShape chain;
        chain.CreateLoop(v.data(), static_cast<int32>(v.size()));
        d.shape = &chain;
        addFixture(body, d);
        return;
    }
    // Open chains in Box2D are one-sided; a line to stand on or bounce off needs both sides.
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(v[i], v[i + 1]);
        d.shape = &edge;
        addFixture(body, d);
    }
}

} // namespace eng
