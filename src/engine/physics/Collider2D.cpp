// Collider base: registration with the physics world and fixture bookkeeping.
#include "engine/physics/Collider2D.h"

#include <cstdint>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Collider2D::~Collider2D() {
    if (registered_) gameObject().engine().physics().remove(*this);
}

void Collider2D::awake() { engine().physics().add(*this); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody2D>(); }

bool Collider2D::overlapPoint(Vec2 world) const {
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint({world.x, world.y})) return true;
    return false;
}

void Collider2D::addFixture(b2Body& body, const b2FixtureDef& def) {
    b2FixtureDef d = def;
    d.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures_.push_back(body.CreateFixture(&d));
}

} // namespace eng
