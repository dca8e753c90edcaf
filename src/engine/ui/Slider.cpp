// Slider: value clamping, the child parts it builds and places, pointer handling.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Scales the colour channels and keeps alpha: 226 at 0.82 becomes 185. `k` has to stay within
// 0..1, or the result may not fit a byte.
Color darker(Color c, float k) {
    auto f = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * k)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

GameObject& makePart(GameObject& parent, const std::string& name) {
    GameObject& o = parent.engine().createObject(name, &parent);
    o.addComponent<RectTransform>();
    o.addComponent<Image>();
    return o;
}

RectTransform* rectOf(const Ref<GameObject>& o) { return o ? o->getComponent<RectTransform>() : nullptr; }
Image* imageOf(const Ref<GameObject>& o) { return o ? o->getComponent<Image>() : nullptr; }

} // namespace

// The one place where the range rules are applied, on storing as well as on reading. NaN becomes
// the lower bound, since std::clamp would let it through.
float Slider::clampValue(float v) const {
    // minValue may be greater than maxValue for a slider that runs backwards; std::clamp needs its
    // bounds in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding can leave the range, so it is clamped again to the whole numbers inside: in
    // 0.2..3.7, 3.7 rounds to 4 and ends at 3. A range holding no whole number, such as 0.2..0.8,
    // is left unrounded.
    if (wholeNumbers && std::ceil(lo) <= std::floor(hi)) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::setValue(float v) {
    // Compared with what value() read before, not the raw stored number: with 8 stored and
    // maxValue lowered to 5, setting 9 gives 5 and notifies nobody.
    const float before = value();
    value_ = clampValue(v);
    refresh();
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    refresh();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so the handle stays at the left end.
    if (maxValue == minValue) return 0;
    // Also right for a reversed range: 2.5 in 10..0 is -7.5 / -10 = 0.75.
    return clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(lerpf(minValue, maxValue, clamp01(t))); }

// Builds on demand, so the parts can be fetched and restyled before awake has run.
GameObject* Slider::background() {
    build();
    return background_.get();
}

GameObject* Slider::fill() {
    build();
    return fill_.get();
}

GameObject* Slider::handle() {
    build();
    return handle_.get();
}

void Slider::build() {
    if (built_) return;
    // Set before the end of the function because refresh does nothing until it is true.
    built_ = true;
    GameObject& self = gameObject();
    // Created ahead of the slide area, so that the fill and handle come later in sibling order and
    // lie over the track.
    background_.reset(&makePart(self, "Background"));
    GameObject& area = self.engine().createObject("Slide Area", &self);
    area.addComponent<RectTransform>();
    area_.reset(&area);
    fill_.reset(&makePart(area, "Fill"));
    handle_.reset(&makePart(area, "Handle"));
    refresh();
}

// Derives every part's rect and look from the public fields, so changes made directly to a part's
// placement or to the colours set here are overwritten at the next draw.
void Slider::refresh() {
    if (!built_) return;
    const float t = normalizedValue();
    const float half = handleSize * 0.5f;
    // The handle's centre travels over the slide area: the slider's rect less half a handle
    // at each end, so the handle never sticks out sideways.
    if (auto* rt = rectOf(area_)) rt->stretch(half, 0, half, 0);
    if (auto* rt = rectOf(background_)) {
        rt->anchorMin = {0, 0.5f};
        rt->anchorMax = {1, 0.5f};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = {0, trackHeight};
        rt->anchoredPosition = {};
    }
    if (auto* rt = rectOf(fill_)) {
        // From the slider's left edge to the handle's centre.
        rt->anchorMin = {0, 0.5f};
        // For a slider 600 wide with a handle of 120, the area spans 60 to 540. At t = 0.5 the
        // fill is 240 + 60 = 300 wide and starts at 60 - 60 = 0, so it ends at 300, where the
        // handle's centre is.
        rt->anchorMax = {t, 0.5f};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {half, trackHeight};
        rt->anchoredPosition = {-half, 0};
    }
    // place leaves the object's scale alone, so the enlargement of a pressed handle survives a
    // refresh.
    if (auto* rt = rectOf(handle_)) rt->place({.anchor = {t, 0.5f}, .size = {handleSize, handleSize}});

    if (auto* img = imageOf(background_)) {
        img->color = trackColor;
        img->cornerRadius = trackHeight * 0.5f;
        img->outlineWidth = 3;
        img->outlineColor = darker(trackColor, 0.82f);
    }
    if (auto* img = imageOf(fill_)) {
        img->color = fillColor;
        img->gradient = true;
        img->colorBottom = darker(fillColor, 0.85f);
        img->cornerRadius = trackHeight * 0.5f;
    }
    if (auto* img = imageOf(handle_)) {
        img->color = handleColor;
        img->cornerRadius = half;
        img->outlineWidth = std::max(4.0f, handleSize * 0.1f);
        img->outlineColor = handleRingColor;
        img->shadowOffset = 6;
    }
}

void Slider::draw(Renderer&, const Rect&, float) {
    // Nothing of its own: the children are drawn right after, with the look applied here.
    refresh();
}

// Measured against the slide area, not the whole slider, so the handle's centre comes under the
// pointer. With the area at x 60 and 480 wide, a pointer at 180 gives 0.25; positions past the
// ends are clamped by setNormalizedValue.
void Slider::follow(Vec2 p) {
    if (!interactable) return;
    auto* rt = rectOf(area_);
    if (!rt) return;
    const Rect r = rt->canvasRect();
    // Too narrow for its handle, the slider has no travel to divide by, and the value stays.
    if (r.w <= 0) return;
    setNormalizedValue((p.x - r.x) / r.w);
}

void Slider::onPointerDown(const PointerEvent& e) {
    if (!interactable) return;
    follow(e.position);
    // `pressed_` records that the handle was enlarged, so onPointerUp undoes it just once.
    if (!pressed_ && handle_) {
        pressed_ = true;
        handle_->setLocalScale({1.12f, 1.12f});
    }
}

void Slider::onBeginDrag(const PointerEvent& e) { follow(e.position); }
void Slider::onDrag(const PointerEvent& e) { follow(e.position); }

// Does not check `interactable`, so a slider disabled during a press still gets its handle back to
// normal size.
void Slider::onPointerUp(const PointerEvent&) {
    if (!pressed_) return;
    pressed_ = false;
    if (handle_) handle_->setLocalScale({1, 1});
}

} // namespace eng
