// The flying object's sound, burst and flight to the collection point.
#include "games/collect/CollectGameItem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// A collected object shrinks to this scale on its way, so it fits into the basket.
constexpr float kCollectedScale = 0.65f;
constexpr float kShrinkPerSecond = 1.2f;
} // namespace

void CollectGameItem::start() {
    audioSource = getComponent<eng::AudioSource>();
    if (!audioSource)
        eng::Log::error("CollectGameItem on '" + gameObject().path() + "': no AudioSource, it stays silent");
}

void CollectGameItem::PlaySound() {
    if (!audioSource) audioSource = getComponent<eng::AudioSource>();
    if (!audioSource || !TouchAudioClip) return;
    audioSource->clip = TouchAudioClip;
    audioSource->play();
}

void CollectGameItem::Explode() {
    eng::GameObject& self = gameObject();
    if (effect) engine().instantiate(effect, nullptr, self.position());
    // Parked where nothing moves it, until it is removed.
    if (auto* body = getComponent<eng::Rigidbody2D>()) {
        body->setVelocity({});
        body->setGravityScale(0);
    }
    self.setPosition(kOutOfSight);
    engine().destroy(self, kBurstSeconds);
}

void CollectGameItem::update() {
    eng::GameObject* target = FollowObj.get();
    if (!IsTouched || !target) return;
    eng::GameObject& self = gameObject();
    if (!glowing_) {
        // A green halo says "yes, that one" from the first frame of its flight.
        glowing_ = true;
        if (eng::GameObject* glow = self.findChild("Glow")) glow->setActive(true);
    }
    const float dt = engine().time().deltaTime();
    const eng::Vec2 to = target->position();
    self.setPosition(eng::Vec2::moveTowards(self.position(), to, kFollowSpeed * dt));
    const float scale = std::max(kCollectedScale, self.localScale().x - kShrinkPerSecond * dt);
    self.setLocalScale({scale, scale});
    if (!arrived_ && self.position() == to) {
        arrived_ = true;
        if (eng::GameObject* glow = self.findChild("Glow")) glow->setActive(false);
        // The collection point may show that it caught something.
        if (auto* catcher = target->getComponent<eng::Animator>()) catcher->setTrigger("Catch");
    }
}
