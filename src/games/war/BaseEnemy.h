// Base of the war game's enemy kinds: its health, and the attack motion that fires its bullet
// to the left. The Animator of the same object has the integer "attack": 0 idle, 2 attacking.
#pragma once
#include "engine/Component.h"
#include "engine/Template.h"
#include "games/war/IHealBar.h"

namespace eng {
class Animator;
}

class BaseEnemy : public eng::Component, public IHealBar {
public:
    /// The enemy's bullet.
    eng::Template Bullet;
    /// Where its bullets appear (the enemy's own position when unset).
    eng::GameObject* BulletReferance = nullptr;
    /// The Animator of this object, looked up on first use.
    eng::Animator* myanimator = nullptr;

    int FullHeal() const override { return fullHeal_; }
    void FullHeal(int value) override { fullHeal_ = value; }
    int InstantHeal() const override { return instantHeal_; }
    void InstantHeal(int value) override { instantHeal_ = value; }
    /// No health left: the enemy goes away.
    void Destroy() override;

    void awake() override;
    /// Sets FullHeal; each kind sets its own.
    void start() override { FullHeal(5); }

    /// Starts the attack motion, which calls Attack at the shot and StopAttackAnimation at its end.
    void BeforeAttack();
    /// A new Bullet at BulletReferance, turned a quarter, flying left at 10 units per second.
    virtual void Attack();
    /// Back to the idle motion, or the next attack when one was asked for during this one.
    virtual void StopAttackAnimation();

private:
    eng::Animator* animator();
    int fullHeal_ = 0;
    int instantHeal_ = 0;
    /// From the attack request until its StopAttackAnimation.
    bool attacking_ = false;
    int queuedAttacks_ = 0;
};
