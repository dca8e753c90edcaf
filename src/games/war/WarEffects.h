// Templates of the war game's bullets and effects: the six bullet kinds, the muzzle flash, the
// impact and the "+100" shown at the hero on a right answer.
#pragma once
#include <cstdint>

#include "engine/Template.h"

class WarEffects {
public:
    /// Collision categories: a side's bullets pass through its own figures and through every
    /// other bullet, so a shot always reaches the other side.
    static constexpr uint16_t HeroCategory = 0x0002;
    static constexpr uint16_t EnemyCategory = 0x0004;
    static constexpr uint16_t HeroBulletCategory = 0x0008;
    static constexpr uint16_t EnemyBulletCategory = 0x0010;

    /// Bullet kind 1 to 6 of the hero's side or the enemies': tagged "Bullet", a weightless
    /// trigger body, its picture, flash and impact.
    static eng::Template bullet(int kind, bool fromHero);
    /// A bright flash with the shot's sound.
    static eng::Template muzzleFlare();
    /// A burst with the hit's sound; it removes itself.
    static eng::Template impact();
    /// "+100" rising and fading, golden sparkles and the coin sound.
    static eng::Template scoreEffect();
};
