// Rigidbody settings, kept until the body exists and forwarded to it afterwards.
#include "engine/physics/Rigidbody2D.h"

#include <cstdint>

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/physics/BodyRegistry.h"

namespace eng {
namespace {
// Holds a rigidbody's settings and passes them to its Box2D body. Until Physics calls
// createBody(), setters only store values, and forces and impulses are gathered for the body to
// start with. From then on setters also write to the body, and the velocities are read from it.
// Box2D derives mass from the shapes, so applyMass() must follow whatever makes it do so again.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}
} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (registered_) gameObject().host().bodies().remove(*this);
}

void Rigidbody2D::awake() { gameObject().host().bodies().add(*this); }

void Rigidbody2D::createBody(b2World& world) {
    const GameObject& o = gameObject();
    b2BodyDef def;
    def.type = toB2(type_);
    def.position = {o.position().x, o.position().y};
    def.angle = bodyAngle_ = o.rotation() * kDegToRad;
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world.CreateBody(&def);
    if (pendingForce_.x != 0 || pendingForce_.y != 0) body_->ApplyForceToCenter({pendingForce_.x, pendingForce_.y}, true);
    pendingForce_ = {};
    // The body has no fixtures yet, so the mass waits until sync() has attached the colliders.
    massDirty_ = true;
}

void Rigidbody2D::applyMass() {
    // Clearing the flag for a non-dynamic body loses nothing, since setBodyType() calls this
    // again.
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes, so repeated calls do not scale an already scaled inertia.
    // Shapes of mass 4 and inertia 2 with mass_ 1 give inertia 0.5.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Without mass from shapes there is nothing to scale, and the division below would fail.
    if (data.mass <= 0) return;
    // Scale the shape-derived inertia with the mass so the body still turns like its shapes.
    data.I *= mass_ / data.mass;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::setBodyType(BodyType type) {
    type_ = type;
    if (!body_) return;
    // SetType resets the mass to the shape-derived one, hence the call after it.
    body_->SetType(toB2(type));
    applyMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 force) {
    if (type_ != BodyType::Dynamic) return;
    // Box2D clears forces after each step; those added before the body exists are summed and
    // applied once in createBody().
    if (body_) body_->ApplyForceToCenter({force.x, force.y}, true);
    else pendingForce_ += force;
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (type_ != BodyType::Dynamic) return;
    if (body_) body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    else velocity_ += impulse / mass_;
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    // This also resets the mass from the shapes.
    body_->SetFixedRotation(freeze);
    applyMass();
}

void Rigidbody2D::setMass(float mass) {
    // Rejects zero, negative and NaN values, keeping the old mass.
    if (!(mass > 0)) return;
    mass_ = mass;
    applyMass();
}

void Rigidbody2D::setLinearDamping(float damping) {
    linearDamping_ = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody2D::setAngularDamping(float damping) {
    angularDamping_ = damping;
    if (body_) body_->SetAngularDamping(damping);
}

} // namespace eng
