// The hero: weapon choice, firing motions and the two ways a level run is lost.
#include "games/war/Player.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collision2D.h"
#include "games/war/BaseWeapon.h"

namespace {
eng::GameObject* draw(const std::vector<eng::GameObject*>& weapons) {
    if (weapons.empty()) return nullptr;
    return weapons[eng::Random::range(0, static_cast<int>(weapons.size()))];
}

void show(eng::GameObject* weapon) {
    if (weapon && weapon->parent()) weapon->parent()->setActive(true);
}
} // namespace

void Player::start() {
    eng::LinkCheck(*this)
        .need("onLost", onLost)
        .need("RigthWeapons", RigthWeapons)
        .need("LeftWeapons", LeftWeapons)
        .need("Animator", getComponent<eng::Animator>());
    FullHeal(5);
    eng::GameObject* right = draw(RigthWeapons);
    eng::GameObject* left = draw(LeftWeapons);
    show(left);
    show(right);
    RightWeapon = right ? right->getComponent<BaseWeapon>() : nullptr;
    LeftWeapon = left ? left->getComponent<BaseWeapon>() : nullptr;
    animator = getComponent<eng::Animator>();
}

void Player::setCondition(int value) {
    if (!animator) return;
    // A motion asked for while the state machine still stands in it (playing, or just ended
    // and not yet back to Idle) starts over; else a quick right answer would fire nothing.
    if (value != 0) animator->setIntegerRestarting("condition", value);
    else animator->setInteger("condition", value);
}

void Player::BeforeFire() { setCondition(eng::Random::range(1, 5)); }
void Player::BeforeFire1() { setCondition(1); }
void Player::BeforeFire2() { setCondition(2); }
void Player::BeforeFire3() { setCondition(3); }
void Player::BeforeFire4() { setCondition(4); }
void Player::Idle() { setCondition(0); }

void Player::Fire(EnumArm enumArm) {
    BaseWeapon* weapon = enumArm == EnumArm::RIGHT ? RightWeapon : LeftWeapon;
    if (weapon) weapon->Shooter();
}

void Player::Destroy() {
    if (onLost) onLost();
    engine().destroy(gameObject());
}

void Player::onCollisionEnter(const eng::Collision2D& collision) { touched(collision); }

void Player::onTriggerEnter(const eng::Collision2D& collision) { touched(collision); }

void Player::touched(const eng::Collision2D& collision) {
    if (gameObject().isDestroyed() || !collision.gameObject || collision.gameObject->tag != "Enemy") return;
    if (onLost) onLost();
    engine().destroy(gameObject());
}
