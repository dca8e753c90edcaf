// The flash and the motion of a judged option.
#include "games/bigorsmall/BigOrSmallFeedback.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "kit/AnswerFeedback.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kShakeSwings = 3;
} // namespace

void BigOrSmallFeedback::awake() { flash_ = getComponent<AnswerFeedback>(); }

void BigOrSmallFeedback::Show(bool right) {
    if (flash_) flash_->Show(right);
    offset(right, 0.05f);
    startRoutine(Move(right, ++ticket_));
}

void BigOrSmallFeedback::offset(bool right, float done) {
    if (done >= 1) {
        gameObject().setLocalPosition({0, 0});
        return;
    }
    // A hop up and down; a shake that dies away.
    if (right) gameObject().setLocalPosition({0, -HopHeight * std::sin(kPi * done)});
    else gameObject().setLocalPosition({ShakeWidth * std::sin(2 * kPi * kShakeSwings * done) * (1 - done), 0});
}

eng::Routine BigOrSmallFeedback::Move(bool right, unsigned ticket) {
    const double begun = engine().time().unscaledTime();
    for (;;) {
        co_await eng::NextFrame();
        // A later answer on this option moves it itself.
        if (ticket != ticket_) co_return;
        const float done = static_cast<float>((engine().time().unscaledTime() - begun) / Seconds);
        offset(right, done);
        if (done >= 1) co_return;
    }
}
