// A bubble's motion: speed kept between kSlowest and `speed`, reflected off the edges, burst on
// its fourth edge bounce.
#include "games/bubble/BallBounce.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/world/ParticleSystem.h"

void BallBounce::start() { rb = getComponent<eng::Rigidbody2D>(); }

void BallBounce::fixedUpdate() {
    if (!rb) return;
    eng::Vec2 v = rb->velocity();
    const float now = v.length();
    if (now <= 0) return; // a bubble at rest stays at rest
    if (now > speed) v = v * (speed / now);
    if (v.length() < kSlowest) v = v * (kSlowest / v.length());
    if (v.x != rb->velocity().x || v.y != rb->velocity().y) rb->setVelocity(v);
}

void BallBounce::update() {
    if (rb) lastFrameVelocity = rb->velocity();
}

void BallBounce::onCollisionEnter(const eng::Collision2D& collision) {
    if (burst_ || !collision.gameObject || collision.gameObject->tag == "Ball") return;
    ++BounceCount;
    Bounce(collision.normal);
    if (BounceCount >= kBurstingBounce) Explodebubble(ownBurstVolume);
}

void BallBounce::Bounce(eng::Vec2 n) {
    const float length = lastFrameVelocity.length();
    eng::Vec2 d = length > 0 ? lastFrameVelocity / length : eng::Vec2{};
    d = eng::Vec2::reflect(d, n);
    if (d.x == 0) d.x = eng::Random::range(-0.5f, 0.5f);
    if (d.y == 0) d.y = eng::Random::range(-0.5f, 0.5f);
    if (rb) rb->setVelocity(d * std::max(length, minVelocity));
}

void BallBounce::Explodebubble(float volume) {
    if (burst_) return;
    burst_ = true;
    const eng::Vec2 at = gameObject().position();
    engine().destroy(gameObject());
    if (!Explode) return;
    eng::GameObject& effect = engine().instantiate(Explode, nullptr, at);
    // The effect plays on its first frame, so its colour and loudness can still be set here.
    if (auto* drops = effect.getComponent<eng::ParticleSystem>()) {
        drops->settings.colors = {Tint.withAlpha(230), eng::Color{255, 255, 255, 230}};
    }
    if (auto* sound = effect.getComponent<eng::AudioSource>()) sound->volume *= volume;
}
