// Where colliders and rigidbodies join the physics world when they wake and leave it when
// they are freed; the physics world implements it, so they need not know it.
#pragma once

namespace eng {

class Collider2D;
class Rigidbody2D;

class BodyRegistry {
public:
    virtual void add(Collider2D& collider) = 0;
    virtual void remove(Collider2D& collider) = 0;
    virtual void add(Rigidbody2D& body) = 0;
    virtual void remove(Rigidbody2D& body) = 0;

protected:
    ~BodyRegistry() = default;
};

} // namespace eng
