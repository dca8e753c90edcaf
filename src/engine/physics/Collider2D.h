// Base of the 2D colliders: trigger flag, surface material and the fixtures that stand for it in the world.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace eng {

class Rigidbody2D;

/// Affine map from a collider object's local space into the space of the body carrying it
/// (bodies have a position and an angle but no scale, so scale lives here).
struct ShapeFrame {
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
    /// Scale for lengths without a direction, such as radii: the longer axis.
    float radiusScale() const { return axisX.length() > axisY.length() ? axisX.length() : axisY.length(); }
};

/// A collider joins the physics world at the next physics step (or query) after it is awake:
/// on the body of the nearest Rigidbody2D on its object or an ancestor, else on a static body of
/// its own at the object's transform. Shape fields may change at any time; the change takes
/// effect at the next step. Subclasses that override awake() must call Collider2D::awake().
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// Reports overlaps through onTriggerEnter instead of pushing bodies apart.
    bool isTrigger = false;
    /// Surface friction, 0 (ice) and up.
    float friction = 0.4f;
    /// Restitution: 0 keeps no speed after an impact, 1 bounces back elastically.
    float bounciness = 0;
    /// Collision filtering: two colliders touch only when each one's category is in the
    /// other's mask. By default everything touches everything.
    uint16_t category = 0x0001;
    uint16_t mask = 0xFFFF;

    /// The rigidbody this collider moves with (on its object or the nearest ancestor), or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    /// True when the world point lies inside the collider as the physics world last placed it
    /// (false before it joined the world, and always false for edges).
    bool overlapPoint(Vec2 world) const;
    /// The world-space box around the collider as the physics world last placed it, world
    /// units (y up, x and y at the bottom-left corner); empty before it joined the world.
    Rect worldBounds() const;

    void awake() override;

protected:
    /// Appends the shape's own parameters; the fixtures are rebuilt when these change.
    virtual void appendShapeKey(std::vector<float>& key) const = 0;
    /// Adds the shape's fixtures to `body` through addFixture; `frame` maps the object's local
    /// space into the body's, `def` carries the material and trigger flag.
    virtual void buildFixtures(b2Body& body, const b2FixtureDef& def, const ShapeFrame& frame) = 0;
    /// Creates one fixture of this collider (def.shape set by the caller).
    void addFixture(b2Body& body, const b2FixtureDef& def);

private:
    friend class Physics;
    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    bool registered_ = false;
    std::vector<float> builtKey_;
    unsigned seenVersion_ = 0;
    unsigned long serial_ = 0;
};

} // namespace eng
