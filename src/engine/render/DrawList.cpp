/*
 * Compares two recorded frames to find the pixels that differ. Commands of the new frame are
 * paired with equal ones of the old frame through a hash map, and whatever stays unpaired on
 * either side adds its bounds to the area. The comparison gives up when a clip or clear is
 * unpaired, or when paired commands changed order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace eng {
namespace {
// The texture size is not mixed in; commands differing only there share a hash and are told apart
// by operator==.
struct CommandHash {
    std::size_t operator()(const DrawCommand& c) const {
        std::size_t h = static_cast<std::size_t>(c.kind);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        auto bits = [](float f) {
            std::uint32_t u = 0;
            std::memcpy(&u, &f, sizeof u);
            return static_cast<std::size_t>(u);
        };
        for (float f : {c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.radius, c.angle, c.src.x, c.src.y, c.src.w, c.src.h})
            mix(bits(f));
        mix(std::hash<const void*>()(c.texture));
        mix((static_cast<std::size_t>(c.color.r) << 24) | (c.color.g << 16) | (c.color.b << 8) | c.color.a);
        mix((static_cast<std::size_t>(c.bottom.r) << 24) | (c.bottom.g << 16) | (c.bottom.b << 8) | c.bottom.a);
        mix(static_cast<std::size_t>(c.cropped) | (static_cast<std::size_t>(c.flipX) << 1));
        return h;
    }
};

} // namespace

void PixelBox::add(const PixelBox& o) {
    // An empty box must not take part in the min and max: a default one would drag x0 and y0 down
    // to 0.
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

// Use `area` only when this returns true; a false return can leave it partly filled.
bool DrawList::changedArea(const DrawList& before, const Bounds& bounds, PixelBox& area) const {
    const auto& was = before.commands_;
    const auto& now = commands_;
    // Each command of the new frame takes the earliest unmatched equal one of the old frame.
    std::unordered_map<DrawCommand, std::deque<std::size_t>, CommandHash> waiting;
    waiting.reserve(was.size());
    for (std::size_t i = 0; i < was.size(); ++i) waiting[was[i]].push_back(i);
    std::vector<bool> kept(was.size(), false);
    area = {};
    long long lastKept = -1;
    for (const DrawCommand& c : now) {
        auto it = waiting.find(c);
        if (it == waiting.end() || it->second.empty()) {
            if (!c.drawsPixels()) return false; // a new clip or clear
            area.add(bounds(c));
            continue;
        }
        const std::size_t i = it->second.front();
        it->second.pop_front();
        // The commands both frames draw must keep their order.
        if (static_cast<long long>(i) < lastKept) return false;
        // With old A, B and new B, A: B pairs with index 1, then A with index 0, which is below 1,
        // so the whole frame is redrawn.
        lastKept = static_cast<long long>(i);
        kept[i] = true;
    }
    // What is still unpaired was dropped from the new frame, so the pixels it covered need
    // redrawing.
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (kept[i]) continue;
        if (!was[i].drawsPixels()) return false;
        area.add(bounds(was[i]));
    }
    return true;
}

} // namespace eng
