// A rectangle collider in the object's local space.
#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size_ = {1, 1}, Vec2 offset_ = {}) : size(size_), offset(offset_) {}

    /// Full width and height, local units (scaled by the object's scale).
    Vec2 size{1, 1};
    /// Centre of the box, local units.
    Vec2 offset;

protected:
    void appendShapeKey(std::vector<float>& key) const override;
    void buildFixtures(b2Body& body, const b2FixtureDef& def, const ShapeFrame& frame) override;
};

} // namespace eng
