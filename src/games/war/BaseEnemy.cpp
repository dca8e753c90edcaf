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
    // Asked again before its attack is over, the enemy attacks once more after this one:
    // every wrong answer gets its shot. Asked once it is over, it attacks afresh even when the
    // state machine has not yet left the attack it has just ended.
    if (attacking_) {
        ++queuedAttacks_;
        return;
    }
    attacking_ = true;
    a->setIntegerRestarting("attack", 2);
}

void BaseEnemy::StopAttackAnimation() {
    eng::Animator* a = animator();
    if (!a) return;
    if (queuedAttacks_ > 0) {
        --queuedAttacks_;
        a->play(a->currentState());
        return;
    }
    attacking_ = false;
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
