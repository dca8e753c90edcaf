// What a contact-enter or trigger-enter handler learns about the contact and the other collider.
#pragma once
#include "engine/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    /// The other collider, its object and its rigidbody (nullptr when it is static).
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    /// This side's collider in the contact.
    Collider2D* ownCollider = nullptr;
    /// Unit contact normal pointing from the other collider towards this one; zero for triggers.
    Vec2 normal;
    /// First contact point, world units; zero for triggers.
    Vec2 point;
    /// Number of contact points: 0 for triggers, else 1 or 2.
    int contactCount = 0;
    /// This side's velocity relative to the other's at the first contact point, world units per
    /// second, as it was before the step resolved the contact (so a bounce can be reflected).
    Vec2 relativeVelocity;
};

} // namespace eng
