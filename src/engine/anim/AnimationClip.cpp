/*
 * Stores keyframes of every kind in one form, sorted times beside four-float values, so a single
 * sampling routine serves all properties. The typed builder methods pack their keys through
 * addTrack, and event inserts named moments in time order. For playback, apply calls sample for a
 * track's value at a given time and writes it to the target object. Both are static and keep no
 * playback position, so the caller supplies the time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/world/SpriteRenderer.h"

namespace eng {

// A negative duration becomes 0, and loop() then reports false, so playback never has to divide a
// pass of zero length.
AnimationClip::AnimationClip(std::string name, float duration, bool loop)
    : name_(std::move(name)), duration_(std::max(0.0f, duration)), loop_(loop) {}

namespace {
// Unused slots are 0 in every key, so interpolating all four floats leaves them at 0.
std::array<float, 4> packed(Vec2 v) { return {v.x, v.y, 0, 0}; }
std::array<float, 4> packed(float v) { return {v, 0, 0, 0}; }
std::array<float, 4> packed(Color c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }
} // namespace

template <class T>
AnimationClip& AnimationClip::addTrack(Property property, const std::string& path, const std::vector<Keyframe<T>>& keys,
                                       Ease ease) {
    // An empty track is never stored, because sample reads the first and last key without
    // checking.
    if (keys.empty()) return *this;
    // Keys given out of order are sorted; equal times keep their order (a step in the curve).
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorting indices rather than keys lets times and values be filled in the same order, so entry
    // i of one belongs to entry i of the other.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
    Track t{property, path, ease, {}, {}};
    for (size_t i : order) {
        t.times.push_back(keys[i].time);
        t.values.push_back(packed(keys[i].value));
    }
    tracks_.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::position(const std::string& path, std::vector<Keyframe<Vec2>> keys, Ease ease) {
    return addTrack(Property::Position, path, keys, ease);
}

AnimationClip& AnimationClip::rotation(const std::string& path, std::vector<Keyframe<float>> keys, Ease ease) {
    return addTrack(Property::Rotation, path, keys, ease);
}

AnimationClip& AnimationClip::scale(const std::string& path, std::vector<Keyframe<Vec2>> keys, Ease ease) {
    return addTrack(Property::Scale, path, keys, ease);
}

AnimationClip& AnimationClip::color(const std::string& path, std::vector<Keyframe<Color>> keys, Ease ease) {
    return addTrack(Property::Color, path, keys, ease);
}

AnimationClip& AnimationClip::alpha(const std::string& path, std::vector<Keyframe<float>> keys, Ease ease) {
    return addTrack(Property::Alpha, path, keys, ease);
}

AnimationClip& AnimationClip::event(float time, std::string name) {
    // On a 2 s clip an event asked for at 5 s lands at 2 s, where playback can still reach it.
    Event e{std::clamp(time, 0.0f, duration_), std::move(name)};
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const Event& other) { return t < other.time; });
    events_.insert(at, std::move(e));
    return *this;
}

AnimationClip& AnimationClip::looping(bool loop) {
    loop_ = loop;
    return *this;
}

std::array<float, 4> AnimationClip::sample(const Track& track, float time) {
    const auto& ts = track.times;
    if (time <= ts.front()) return track.values.front();
    if (time >= ts.back()) return track.values.back();
    // Finds the first key later than time. The two returns above guarantee that it exists and has
    // a key before it. With keys at 0, 1, 1 and 2, time 1 selects the last pair, so the later of
    // the two equal keys wins.
    size_t i = static_cast<size_t>(std::upper_bound(ts.begin(), ts.end(), time) - ts.begin());
    float t0 = ts[i - 1], t1 = ts[i];
    float u = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
    // Smoothstep: slow at both ends of each key pair, not of the whole track. A quarter of the
    // way, u = 0.25 becomes 0.0625 * 2.5 = 0.156.
    if (track.ease == Ease::InOut) u = u * u * (3.0f - 2.0f * u);
    std::array<float, 4> out{};
    for (size_t c = 0; c < 4; ++c) out[c] = lerpf(track.values[i - 1][c], track.values[i][c], u);
    return out;
}

namespace {

// A Graphic wins when the object has both kinds. The pointer leads into the component, so it is
// used at once and not kept.
Color* colorOf(GameObject& target) {
    if (auto* g = target.getComponent<Graphic>()) return &g->color;
    if (auto* s = target.getComponent<SpriteRenderer>()) return &s->color;
    return nullptr;
}

// Clamps before the narrowing cast, which would otherwise wrap, and rounds rather than truncates:
// opacity 0.5 arrives as 127.5 and becomes 128.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

} // namespace

bool AnimationClip::apply(const Track& track, float time, GameObject& target) {
    const std::array<float, 4> v = sample(track, time);
    switch (track.property) {
    case Property::Position: target.setLocalPosition({v[0], v[1]}); return true;
    case Property::Rotation: target.setLocalRotation(v[0]); return true;
    case Property::Scale: target.setLocalScale({v[0], v[1]}); return true;
    case Property::Color:
        if (Color* c = colorOf(target)) {
            *c = Color{channel(v[0]), channel(v[1]), channel(v[2]), channel(v[3])};
            return true;
        }
        return false;
    case Property::Alpha:
        if (Color* c = colorOf(target)) {
            // Only the alpha byte is written, so this can run beside a Color track; whichever
            // track comes later in the clip sets the final alpha.
            c->a = channel(v[0] * 255.0f);
            return true;
        }
        return false;
    }
    return false;
}

} // namespace eng
