// The hop of an option judged right.
#include "games/countmatch/CountMatchFeedback.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
constexpr float kPi = 3.14159265f;
} // namespace

void CountMatchFeedback::Hop() {
    offset(0.05f);
    startRoutine(Move(++ticket_));
}

void CountMatchFeedback::offset(float done) {
    gameObject().setLocalPosition({0, done >= 1 ? 0 : -HopHeight * std::sin(kPi * done)});
}

eng::Routine CountMatchFeedback::Move(unsigned ticket) {
    const double begun = engine().time().unscaledTime();
    for (;;) {
        co_await eng::NextFrame();
        // A later hop of this option moves it itself.
        if (ticket != ticket_) co_return;
        const float done = static_cast<float>((engine().time().unscaledTime() - begun) / Seconds);
        offset(done);
        if (done >= 1) co_return;
    }
}
