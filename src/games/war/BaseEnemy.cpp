// An enemy's attack, its shot and its end.
#include "games/war/BaseEnemy.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

void BaseEnemy::awake() { eng::LinkCheck(*this).need("Bullet", Bullet); }

eng::Animator* BaseEnemy::animator() {
    if (!myanimator) myanimator = getComponent<eng::Animator>();
    return myanimator;
}

void BaseEnemy::BeforeAttack() {
    eng::Animator* a = animator();
    if (!a) return;
    // Asked again in the middle of its attack, the enemy attacks once more after this one
    // instead of ignoring the request: every wrong answer gets its shot.
    if (a->getInteger("attack") == 2) ++queuedAttacks_;
    a->setInteger("attack", 2);
}

void BaseEnemy::StopAttackAnimation() {
    eng::Animator* a = animator();
    if (!a) return;
    if (queuedAttacks_ > 0) {
        --queuedAttacks_;
        a->play(a->currentState());
        return;
    }
    a->setInteger("attack", 0);
}

void BaseEnemy::Attack() {
    if (!Bullet) return;
    eng::Vec2 from = BulletReferance ? BulletReferance->position() : gameObject().position();
    eng::GameObject& bullet = engine().instantiate(Bullet, nullptr, from);
    bullet.setActive(true);
    bullet.setRotation(bullet.rotation() + 90.0f);
    if (auto* body = bullet.getComponent<eng::Rigidbody2D>()) {
        body->addForce(eng::Vec2{-1, 0} * engine().time().deltaTime() * 100.0f);
        body->setVelocity({-10, 0});
    }
}

void BaseEnemy::Destroy() { engine().destroy(gameObject()); }
