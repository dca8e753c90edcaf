// The hero of the war game: two weapons drawn per level run, four firing motions chosen through
// the Animator's integer "condition" (0 idle, 1 to 4), health, and the end when it is lost.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "games/war/IHealBar.h"
#include "model/EnumArm.h"

namespace eng {
class Animator;
}
class BaseWeapon;

class Player : public eng::Component, public IHealBar {
public:
    /// Weapon objects of the right arm, each with a BaseWeapon, each under a hidden holder.
    std::vector<eng::GameObject*> RigthWeapons;
    /// The same for the left arm.
    std::vector<eng::GameObject*> LeftWeapons;
    /// The weapons drawn for this level run (code).
    BaseWeapon* RightWeapon = nullptr;
    BaseWeapon* LeftWeapon = nullptr;
    /// Tells the game that drives the hero that it is lost (the layout hands in the war game's
    /// end without a win); called before the hero goes away.
    std::function<void()> onLost;
    /// The Animator of this object (code).
    eng::Animator* animator = nullptr;

    int FullHeal() const override { return fullHeal_; }
    void FullHeal(int value) override { fullHeal_ = value; }
    int InstantHeal() const override { return instantHeal_; }
    void InstantHeal(int value) override { instantHeal_ = value; }
    /// No health left: the level run is lost and the hero goes away.
    void Destroy() override;

    /// Called by the firing motions for each shot: RIGHT fires the right weapon, anything else the left.
    void Fire(EnumArm enumArm);
    /// Starts one of the four firing motions, drawn at random.
    void BeforeFire();
    void BeforeFire1();
    void BeforeFire2();
    void BeforeFire3();
    void BeforeFire4();
    /// Called by the firing motions at their end.
    void Idle();

    void start() override;
    void onCollisionEnter(const eng::Collision2D& collision) override;
    void onTriggerEnter(const eng::Collision2D& collision) override;

private:
    void setCondition(int value);
    void touched(const eng::Collision2D& collision);
    int fullHeal_ = 0;
    int instantHeal_ = 0;
};
