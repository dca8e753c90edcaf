// A bullet's start flash, its two-second life and its impact.
#include "games/war/BaseBullet.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"

namespace {
constexpr float kFlareSeconds = 0.3f;
constexpr float kLifeSeconds = 2.0f;
} // namespace

void BaseBullet::awake() { eng::LinkCheck(*this).need("MuzzleFlare", MuzzleFlare).need("Impact", Impact); }

void BaseBullet::start() {
    Damage = 1;
    MuzzleFlareBullet();
    engine().destroy(gameObject(), kLifeSeconds);
}

void BaseBullet::MuzzleFlareBullet() {
    if (!MuzzleFlare) return;
    eng::GameObject& flare = engine().instantiate(MuzzleFlare, nullptr, gameObject().position());
    engine().destroy(flare, kFlareSeconds);
}

void BaseBullet::ImpactBullet() {
    // Touching two things in one step makes one impact, not two.
    if (impacted_) return;
    impacted_ = true;
    engine().destroy(gameObject());
    if (Impact) engine().instantiate(Impact, nullptr, gameObject().position());
}

void BaseBullet::onCollisionEnter(const eng::Collision2D&) { ImpactBullet(); }

void BaseBullet::onTriggerEnter(const eng::Collision2D&) { ImpactBullet(); }

void BaseBullet::OnParticleCollision() { ImpactBullet(); }
