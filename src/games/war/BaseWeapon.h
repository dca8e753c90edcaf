// Base of the war game's weapons: fires one bullet to the right from where the weapon is.
#pragma once
#include "engine/Component.h"
#include "engine/Template.h"

class BaseWeapon : public eng::Component {
public:
    /// The bullet this weapon fires.
    eng::Template Bullet;

    void awake() override;
    /// A new Bullet at the weapon's position, flying right at 10 units per second.
    virtual void Shooter();
};
