// The speaker's pulse while the voice plays.
#include "games/englishnumbers/ListenPulse.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace {
// Turns the source's playing state into a fade amount and a running phase each frame, and scales
// the object by a sine of both.
constexpr float kDepth = 0.08f;
constexpr float kBeatsPerSecond = 2.2f;
constexpr float kFadeSeconds = 0.15f;
} // namespace

void ListenPulse::update() {
    const float dt = engine().time().unscaledDeltaTime();
    const bool speaking = source && source->isPlaying();
    amount_ = std::clamp(amount_ + (speaking ? dt : -dt) / kFadeSeconds, 0.0f, 1.0f);
    // Reset only once the fade is out, when the scale is already 1.
    phase_ = speaking || amount_ > 0 ? phase_ + dt * kBeatsPerSecond : 0;
    const float s = 1 + kDepth * amount_ * std::sin(phase_ * 2 * 3.14159f);
    gameObject().setLocalScale({s, s});
}
