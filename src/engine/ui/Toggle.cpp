// Toggle: state changes, the knob slide and the drawing of the switch.
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// The product goes straight into a byte, so alpha must lie in 0..1: an opacity of 40 at 0.5 gives
// 20.
Color faded(Color c, float alpha) { return c.withAlpha(static_cast<std::uint8_t>(std::lround(c.a * alpha))); }

Color darker(Color c, float k) {
    auto f = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * k)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

} // namespace

// Leaves knob_ alone, so update() sees a gap and slides it. on_ is stored before the call, so a
// listener that reads isOn() gets the new state.
void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    onValueChanged.invoke(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    // Putting the knob at its end leaves update() nothing to slide.
    knob_ = on ? 1.0f : 0.0f;
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable) setIsOn(!on_);
}

void Toggle::update() {
    const float target = on_ ? 1.0f : 0.0f;
    if (knob_ == target) return;
    // Share of the whole travel for this frame: 0.03 s of 0.15 s moves 0.2. Zero or negative
    // slideSeconds gives a full step, so the knob jumps.
    const float step = slideSeconds > 0 ? engine().time().unscaledDeltaTime() / slideSeconds : 1.0f;
    // Clamping lands exactly on the target, which the equality test above relies on.
    knob_ = knob_ < target ? std::min(target, knob_ + step) : std::max(target, knob_ - step);
}

void Toggle::draw(Renderer& r, const Rect& rect, float alpha) {
    alpha *= color.a / 255.0f;
    if (alpha <= 0 || rect.w <= 0 || rect.h <= 0) return;
    // Ease the slide so the knob settles softly.
    const float k = knob_ * knob_ * (3 - 2 * knob_);
    const float radius = rect.h * 0.5f;
    const Color track = Color::lerp(offColor, onColor, k);

    Rect shadow = rect;
    shadow.y += 6;
    r.fillRoundedRect(shadow, radius, faded(Color{0, 0, 0, 40}, alpha));
    r.fillRoundedRect(rect, radius, faded(darker(track, 0.85f), alpha));
    const float rim = std::max(3.0f, rect.h * 0.04f);
    Rect inner{rect.x + rim, rect.y + rim, rect.w - 2 * rim, rect.h - 2 * rim};
    r.fillRoundedRect(inner, radius - rim, faded(track, alpha), faded(darker(track, 0.93f), alpha));

    const float knobR = radius - std::max(6.0f, rect.h * 0.1f);
    // In a rect narrower than it is high both ends coincide, so the knob never travels backwards.
    const float x0 = rect.x + radius, x1 = rect.x + std::max(rect.w - radius, radius);
    const Vec2 c{lerpf(x0, x1, k), rect.y + radius};
    r.fillCircle({c.x, c.y + 4}, knobR, faded(Color{0, 0, 0, 50}, alpha));
    r.fillCircle(c, knobR, faded(knobColor, alpha));
    // A soft dot of the track colour ties the knob to the state.
    r.fillCircle(c, knobR * 0.32f, faded(track.withAlpha(170), alpha));
}

} // namespace eng
