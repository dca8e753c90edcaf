// The rise and fall of Hop.
#include "kit/Hop.h"

#include <cmath>

#include "engine/Engine.h"

namespace {
// The rise is already under way in the frame the hop starts: the child sees it at once.
constexpr float kLead = 0.05f;
} // namespace

Hop& Hop::of(eng::GameObject& object) {
    if (auto* h = object.getComponent<Hop>()) return *h;
    return object.addComponent<Hop>();
}

void Hop::Play() {
    if (!playing_) rest_ = gameObject().localPosition();
    playing_ = true;
    lift(kLead);
    startRoutine(Run(++ticket_));
}

void Hop::lift(float done) {
    const float pi = 3.14159265f;
    // Up is -y on the canvas.
    gameObject().setLocalPosition(rest_ + eng::Vec2{0, done >= 1 ? 0 : -Height * std::sin(pi * done)});
}

eng::Routine Hop::Run(unsigned ticket) {
    const double begun = engine().time().unscaledTime();
    for (;;) {
        co_await eng::NextFrame();
        // A later hop moves the object itself.
        if (ticket != ticket_) co_return;
        const float done = static_cast<float>((engine().time().unscaledTime() - begun) / Seconds);
        lift(done);
        if (done >= 1) break;
    }
    playing_ = false;
}
