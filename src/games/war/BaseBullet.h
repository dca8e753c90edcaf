// Base of the war game's bullets: a flash where a bullet starts, an impact where it hits,
// and a life of at most two seconds.
#pragma once
#include "engine/Component.h"
#include "engine/Template.h"

class BaseBullet : public eng::Component {
public:
    /// Health a hit takes; set to 1 on the bullet's first frame.
    int Damage = 0;
    /// Shown where the bullet starts, removed 0.3 seconds later.
    eng::Template MuzzleFlare;
    /// Shown where the bullet hits; the effect removes itself.
    eng::Template Impact;

    /// Destroys the bullet and shows Impact where it is.
    virtual void ImpactBullet();
    /// Shows MuzzleFlare where the bullet is, for 0.3 seconds.
    virtual void MuzzleFlareBullet();

    void awake() override;
    void start() override;
    void onCollisionEnter(const eng::Collision2D& collision) override;
    void onTriggerEnter(const eng::Collision2D& collision) override;
    /// A particle effect that collides reached the bullet (no emitter of ours collides yet).
    virtual void OnParticleCollision();

private:
    bool impacted_ = false;
};
