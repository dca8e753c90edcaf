// A circle collider in the object's local space.
#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius_ = 0.5f, Vec2 offset_ = {}) : radius(radius_), offset(offset_) {}

    /// Local units; scaled by the larger of the object's scale factors.
    float radius = 0.5f;
    /// Centre of the circle, local units.
    Vec2 offset;

protected:
    void appendShapeKey(std::vector<float>& key) const override;
    void buildFixtures(b2Body& body, const b2FixtureDef& def, const ShapeFrame& frame) override;
};

} // namespace eng
