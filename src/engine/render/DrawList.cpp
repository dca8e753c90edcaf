#include "engine/render/DrawList.h"

#include "engine/render/DamageArea.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace eng {
namespace {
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
        mix(static_cast<std::size_t>(c.cropped) | (static_cast<std::size_t>(c.flipX) << 1) | (static_cast<std::size_t>(c.pixels) << 2));
        return h;
    }
};

} // namespace

void PixelBox::add(const PixelBox& o) {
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

bool DrawList::changedArea(const DrawList& before, const Bounds& bounds, DamageArea& area) const {
    const auto& was = before.commands_;
    const auto& now = commands_;
    // Each command of the new frame takes the earliest unmatched equal one of the old frame.
    std::unordered_map<DrawCommand, std::deque<std::size_t>, CommandHash> waiting;
    waiting.reserve(was.size());
    // The clip each old command was drawn under (nullptr: none).
    std::vector<const DrawCommand*> wasClip(was.size(), nullptr);
    const DrawCommand* clip = nullptr;
    for (std::size_t i = 0; i < was.size(); ++i) {
        waiting[was[i]].push_back(i);
        if (was[i].kind == DrawCommand::Kind::Clip) clip = &was[i];
        if (was[i].kind == DrawCommand::Kind::NoClip) clip = nullptr;
        wasClip[i] = clip;
    }
    auto sameClip = [](const DrawCommand* a, const DrawCommand* b) { return a == b || (a && b && *a == *b); };
    std::vector<bool> kept(was.size(), false);
    area.clear();
    clip = nullptr;
    long long lastKept = -1;
    for (const DrawCommand& c : now) {
        if (c.kind == DrawCommand::Kind::Clip) clip = &c;
        if (c.kind == DrawCommand::Kind::NoClip) clip = nullptr;
        auto it = waiting.find(c);
        if (it == waiting.end() || it->second.empty()) {
            if (c.kind == DrawCommand::Kind::Clear) return false;
            // A clip by itself draws nothing: what it changes shows in the commands under it.
            if (c.drawsPixels()) area.add(bounds(c));
            continue;
        }
        const std::size_t i = it->second.front();
        it->second.pop_front();
        // The commands both frames draw must keep their order.
        if (static_cast<long long>(i) < lastKept) return false;
        lastKept = static_cast<long long>(i);
        kept[i] = true;
        // The same drawing under another clip (a bar filling up) shows more or less of itself.
        if (c.drawsPixels() && !sameClip(clip, wasClip[i])) area.add(bounds(c));
    }
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (kept[i]) continue;
        if (was[i].kind == DrawCommand::Kind::Clear) return false;
        if (was[i].drawsPixels()) area.add(bounds(was[i]));
    }
    return true;
}

} // namespace eng
