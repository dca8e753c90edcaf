#include "engine/render/DrawList.h"

#include "engine/render/DamageArea.h"

#include <algorithm>
#include <cstring>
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

bool DrawList::changedArea(const DrawList& before, const Bounds& bounds, DamageArea& area) const {
    const auto& was = before.commands_;
    const auto& now = commands_;
    area.clear();
    // Most of a frame is drawn as it was: the commands up to the first change match in place,
    // under the same clips, and change nothing.
    std::size_t same = 0;
    while (same < was.size() && same < now.size() && was[same] == now[same]) ++same;
    // Each later command of the new frame takes the earliest unmatched equal one of the old
    // frame: `earliest` holds the first index of each command, `next` the one after it.
    constexpr std::size_t kNone = ~std::size_t{0};
    std::unordered_map<DrawCommand, std::size_t, CommandHash> earliest;
    earliest.reserve(was.size() - same);
    std::vector<std::size_t> next(was.size(), kNone);
    for (std::size_t i = was.size(); i-- > same;) {
        auto [it, first] = earliest.try_emplace(was[i], i);
        if (!first) {
            next[i] = it->second;
            it->second = i;
        }
    }
    // The clip each old command was drawn under (nullptr: none).
    std::vector<const DrawCommand*> wasClip(was.size(), nullptr);
    const DrawCommand* clip = nullptr;
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (was[i].kind == DrawCommand::Kind::Clip) clip = &was[i];
        if (was[i].kind == DrawCommand::Kind::NoClip) clip = nullptr;
        wasClip[i] = clip;
    }
    auto sameClip = [](const DrawCommand* a, const DrawCommand* b) { return a == b || (a && b && *a == *b); };
    std::vector<bool> kept(was.size(), false);
    std::fill(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(same), true);
    clip = same > 0 ? wasClip[same - 1] : nullptr;
    long long lastKept = static_cast<long long>(same) - 1;
    for (std::size_t k = same; k < now.size(); ++k) {
        const DrawCommand& c = now[k];
        if (c.kind == DrawCommand::Kind::Clip) clip = &c;
        if (c.kind == DrawCommand::Kind::NoClip) clip = nullptr;
        auto it = earliest.find(c);
        if (it == earliest.end() || it->second == kNone) {
            if (c.kind == DrawCommand::Kind::Clear) return false;
            // A clip by itself draws nothing: what it changes shows in the commands under it.
            if (c.drawsPixels()) area.add(bounds(c));
            continue;
        }
        const std::size_t i = it->second;
        it->second = next[i];
        // The commands both frames draw must keep their order.
        if (static_cast<long long>(i) < lastKept) return false;
        lastKept = static_cast<long long>(i);
        kept[i] = true;
        // The same drawing under another clip (a bar filling up) shows more or less of itself.
        if (c.drawsPixels() && !sameClip(clip, wasClip[i])) area.add(bounds(c));
    }
    for (std::size_t i = same; i < was.size(); ++i) {
        if (kept[i]) continue;
        if (was[i].kind == DrawCommand::Kind::Clear) return false;
        if (was[i].drawsPixels()) area.add(bounds(was[i]));
    }
    return true;
}

} // namespace eng
