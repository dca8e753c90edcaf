// A body that moves the object it sits on: dynamic (forces, gravity), kinematic (velocity only) or static.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;
class b2World;

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };

/// The body is created at the object's world transform at the next physics step after the
/// component is awake; every setting may be changed before that and takes effect then.
/// Moving or rotating the object from code teleports the body; after each step, dynamic and
/// moving kinematic bodies write their position and rotation back into the object.
/// Subclasses that override awake() must call Rigidbody2D::awake().
class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~Rigidbody2D() override;

    void awake() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);

    /// World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// A force (mass × world units / s²) at the centre of mass, acting during the next step only;
    /// call it from fixedUpdate for a steady push. Dynamic bodies only.
    void addForce(Vec2 force);
    /// Changes the velocity at once by impulse / mass. Dynamic bodies only.
    void addImpulse(Vec2 impulse);

    /// Multiplies the world's gravity for this body; 0 floats.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// Keeps the body's rotation fixed whatever hits it.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    /// Total mass whatever the collider sizes, greater than 0 (default 1).
    float mass() const { return mass_; }
    void setMass(float mass);
    /// Slows the body down over time, 1/s; 0 keeps its speed.
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);

private:
    friend class Physics;
    void createBody(b2World& world);
    /// Re-applies the mass after the fixtures or the body type changed.
    void applyMass();

    b2Body* body_ = nullptr;
    BodyType type_;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 pendingForce_;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    float mass_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool registered_ = false;
    bool massDirty_ = false;
    unsigned seenVersion_ = 0;
    /// Angle last given to or read from the body, radians: rotation is written back only when it moved.
    float bodyAngle_ = 0;
};

} // namespace eng
