// A weapon's shot.
#include "games/war/BaseWeapon.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/physics/Rigidbody2D.h"

// Turns each Shooter call into one new bullet sent to the right; without a Bullet template the
// call does nothing.
void BaseWeapon::awake() { eng::LinkCheck(*this).need("Bullet", Bullet); }

void BaseWeapon::Shooter() {
    if (!Bullet) return;
    eng::GameObject& bullet = engine().instantiate(Bullet, nullptr, gameObject().position());
    // A bullet without a body is still made but gets no speed here.
    if (auto* body = bullet.getComponent<eng::Rigidbody2D>()) {
        body->addForce(eng::Vec2{1, 0} * engine().time().deltaTime() * 100.0f);
        body->setVelocity({10, 0});
    }
}
