#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/world/SpriteRenderer.h"

namespace eng {

AnimationClip::AnimationClip(std::string name, float duration, bool loop)
    : name_(std::move(name)), duration_(std::max(0.0f, duration)), loop_(loop) {}

AnimationClip& AnimationClip::addTrack(Property property, const std::string& path, Ease ease,
                                       std::vector<float> times, std::vector<std::array<float, 4>> values) {
    // Keys given out of order are sorted; equal times keep their order (a step in the curve).
    std::vector<size_t> order(times.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return times[a] < times[b]; });
    Track t{property, path, ease, {}, {}};
    for (size_t i : order) {
        t.times.push_back(times[i]);
        t.values.push_back(values[i]);
    }
    if (!t.times.empty()) tracks_.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::position(const std::string& path, std::vector<Key<Vec2>> keys, Ease ease) {
    std::vector<float> times;
    std::vector<std::array<float, 4>> values;
    for (auto& k : keys) {
        times.push_back(k.time);
        values.push_back({k.value.x, k.value.y, 0, 0});
    }
    return addTrack(Property::Position, path, ease, std::move(times), std::move(values));
}

AnimationClip& AnimationClip::rotation(const std::string& path, std::vector<Key<float>> keys, Ease ease) {
    std::vector<float> times;
    std::vector<std::array<float, 4>> values;
    for (auto& k : keys) {
        times.push_back(k.time);
        values.push_back({k.value, 0, 0, 0});
    }
    return addTrack(Property::Rotation, path, ease, std::move(times), std::move(values));
}

AnimationClip& AnimationClip::scale(const std::string& path, std::vector<Key<Vec2>> keys, Ease ease) {
    std::vector<float> times;
    std::vector<std::array<float, 4>> values;
    for (auto& k : keys) {
        times.push_back(k.time);
        values.push_back({k.value.x, k.value.y, 0, 0});
    }
    return addTrack(Property::Scale, path, ease, std::move(times), std::move(values));
}

AnimationClip& AnimationClip::color(const std::string& path, std::vector<Key<Color>> keys, Ease ease) {
    std::vector<float> times;
    std::vector<std::array<float, 4>> values;
    for (auto& k : keys) {
        times.push_back(k.time);
        values.push_back({float(k.value.r), float(k.value.g), float(k.value.b), float(k.value.a)});
    }
    return addTrack(Property::Color, path, ease, std::move(times), std::move(values));
}

AnimationClip& AnimationClip::alpha(const std::string& path, std::vector<Key<float>> keys, Ease ease) {
    std::vector<float> times;
    std::vector<std::array<float, 4>> values;
    for (auto& k : keys) {
        times.push_back(k.time);
        values.push_back({k.value, 0, 0, 0});
    }
    return addTrack(Property::Alpha, path, ease, std::move(times), std::move(values));
}

AnimationClip& AnimationClip::event(float time, std::string name) {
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
    size_t i = static_cast<size_t>(std::upper_bound(ts.begin(), ts.end(), time) - ts.begin());
    float t0 = ts[i - 1], t1 = ts[i];
    float u = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
    if (track.ease == Ease::InOut) u = u * u * (3.0f - 2.0f * u);
    std::array<float, 4> out{};
    for (size_t c = 0; c < 4; ++c) out[c] = lerpf(track.values[i - 1][c], track.values[i][c], u);
    return out;
}

namespace {

Color* colorOf(GameObject& target) {
    if (auto* g = target.getComponent<Graphic>()) return &g->color;
    if (auto* s = target.getComponent<SpriteRenderer>()) return &s->color;
    return nullptr;
}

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
            c->a = channel(v[0] * 255.0f);
            return true;
        }
        return false;
    }
    return false;
}

} // namespace eng
