// A line of connected edges in the object's local space; closed, it is a loop.
#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// An open line (first and last points differ) collides on both sides. A closed line (last
/// point equal to the first, at least three corners) becomes a chain loop, which collides on
/// the inner side only when the points go clockwise: a body inside a clockwise loop stays in.
/// Fewer than two distinct points give no collider. Edges never contain a point.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

    /// Local units; the change takes effect at the next physics step.
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    const std::vector<Vec2>& points() const { return points_; }
    /// Last point equal to the first.
    bool isClosed() const;

protected:
    void appendShapeKey(std::vector<float>& key) const override;
    void buildFixtures(b2Body& body, const b2FixtureDef& def, const ShapeFrame& frame) override;

private:
    std::vector<Vec2> points_;
};

} // namespace eng
