// The dying sideways swing of Shake.
#include "kit/Shake.h"

#include <cmath>

#include "engine/Engine.h"

namespace {
// Swings in the shake's time: three and a half to each side.
constexpr float kSwings = 3.5f;
// The first swing is already under way in the frame the shake starts: the child sees it at once.
constexpr float kLead = 0.03f;
} // namespace

Shake& Shake::of(eng::GameObject& object) {
    if (auto* s = object.getComponent<Shake>()) return *s;
    return object.addComponent<Shake>();
}

void Shake::Play() {
    if (!playing_) rest_ = gameObject().localPosition();
    playing_ = true;
    startRoutine(Run(++ticket_));
}

eng::Routine Shake::Run(unsigned ticket) {
    const float pi = 3.14159265f;
    for (float t = kLead; t < Seconds; t += engine().time().unscaledDeltaTime()) {
        const float dx = Distance * (1 - t / Seconds) * std::sin(2 * pi * kSwings * t / Seconds);
        gameObject().setLocalPosition(rest_ + eng::Vec2{dx, 0});
        co_await eng::NextFrame();
        if (ticket != ticket_) co_return;
    }
    gameObject().setLocalPosition(rest_);
    playing_ = false;
}
