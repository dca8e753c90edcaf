#include "engine/render/RoundedRects.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {
// Counted back from the frame of the sweep, which happens on every 60th frame.
constexpr unsigned kKeepFrames = 120;

// Alpha in the top byte, then red, green and blue, matching the ARGB8888 textures made below; it
// also serves as the colour part of a strip's key.
unsigned packed(Color c) {
    return (static_cast<unsigned>(c.a) << 24) | (static_cast<unsigned>(c.r) << 16) | (static_cast<unsigned>(c.g) << 8) |
           c.b;
}

/// Whether the pixel (i, j) of a corner square of side r lies in the quarter disc round (r, r).
bool inCorner(int i, int j, int r) {
    // Measured from the pixel's centre. For r = 2, pixel (0, 0) is 1.5 away on both axes and 4.5 >
    // 4 leaves it out, while (1, 0) gives 2.5 and is in.
    const float dx = static_cast<float>(i) + 0.5f - static_cast<float>(r);
    const float dy = static_cast<float>(j) + 0.5f - static_cast<float>(r);
    return dx * dx + dy * dy <= static_cast<float>(r) * static_cast<float>(r);
}

SDL_Texture* textureOf(SDL_Renderer* renderer, int w, int h, const std::vector<Uint32>& pixels) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    // The row length is in bytes, four to a pixel, with no padding.
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

} // namespace

template <class Map> void RoundedRects::dropOlder(Map& pieces, unsigned before) {
    for (auto it = pieces.begin(); it != pieces.end();) {
        if (it->second.lastUsed < before) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            heldBytes_ -= it->second.bytes;
            it = pieces.erase(it);
        } else {
            ++it;
        }
    }
}

void RoundedRects::trim(unsigned recent) {
    // Of the pieces drawn in one frame only (a burst growing and fading), the largest go
    // first: the small ones cost little to keep and are the likeliest to be drawn again. A
    // piece drawn again is kept by age alone: freeing it would only make it again.
    struct Candidate {
        std::size_t bytes;
        decltype(discs_)::iterator disc;
        decltype(strips_)::iterator strip;
    };
    std::vector<Candidate> found;
    for (auto it = discs_.begin(); it != discs_.end(); ++it)
        if (it->second.lastUsed < recent && !it->second.reused) found.push_back({it->second.bytes, it, strips_.end()});
    for (auto it = strips_.begin(); it != strips_.end(); ++it)
        if (it->second.lastUsed < recent && !it->second.reused) found.push_back({it->second.bytes, discs_.end(), it});
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.bytes > b.bytes; });
    for (const Candidate& c : found) {
        if (heldBytes_ <= kBudgetBytes) break;
        Piece& p = c.disc != discs_.end() ? c.disc->second : c.strip->second;
        if (p.texture) SDL_DestroyTexture(p.texture);
        heldBytes_ -= p.bytes;
        if (c.disc != discs_.end()) discs_.erase(c.disc);
        else strips_.erase(c.strip);
    }
    rearm();
}

void RoundedRects::rearm() {
    // What is drawn again and again may outweigh the budget; it is not looked through again
    // every frame, only once enough new pieces have come.
    trimAbove_ = std::max(kBudgetBytes, heldBytes_ + kBudgetBytes / 4);
}

RoundedRects::~RoundedRects() {
    // The largest unsigned value as the limit makes every earlier frame count as old, which
    // empties the cache.
    dropOlder(discs_, ~0u);
    dropOlder(strips_, ~0u);
}

SDL_Texture* RoundedRects::disc(int radius, Color c) {
    const std::pair<int, unsigned> key{radius, packed(c)};
    auto it = discs_.find(key);
    if (it != discs_.end()) {
        it->second.reused |= it->second.lastUsed != frame_;
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const int side = 2 * radius;
    std::vector<Uint32> px(static_cast<std::size_t>(side) * side, 0);
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            // Each quadrant is the corner square of its side, mirrored.
            const int ci = i < radius ? i : side - 1 - i, cj = j < radius ? j : side - 1 - j;
            if (inCorner(ci, cj, radius)) px[static_cast<std::size_t>(j) * side + i] = key.second;
        }
    Piece d{textureOf(renderer_, side, side, px), frame_, px.size() * sizeof(Uint32), false};
    if (d.texture) heldBytes_ += d.bytes;
    else d.bytes = 0;
    discs_[key] = d;
    return d.texture;
}

SDL_Texture* RoundedRects::strip(int radius, int height, Color top, Color bottom) {
    StripKey key{radius, height, packed(top), packed(bottom)};
    auto it = strips_.find(key);
    if (it != strips_.end()) {
        it->second.reused |= it->second.lastUsed != frame_;
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // Left corners, one middle column, right corners; each row in the colour at its centre.
    const int w = 2 * radius + 1;
    std::vector<Uint32> px(static_cast<std::size_t>(w) * height, 0);
    for (int j = 0; j < height; ++j) {
        const float t = (static_cast<float>(j) + 0.5f) / static_cast<float>(height);
        const Uint32 c = packed(Color::lerp(top, bottom, t));
        for (int i = 0; i < w; ++i) {
            const int ci = i <= radius ? i : w - 1 - i;
            bool inside = ci >= radius || (j >= radius && j < height - radius);
            if (!inside) inside = inCorner(ci, j < radius ? j : height - 1 - j, radius);
            if (inside) px[static_cast<std::size_t>(j) * w + i] = c;
        }
    }
    Piece s{textureOf(renderer_, w, height, px), frame_, px.size() * sizeof(Uint32), false};
    if (s.texture) heldBytes_ += s.bytes;
    else s.bytes = 0;
    strips_[key] = s;
    return s.texture;
}

// Empty pieces are normal here: with a radius of 0 the corners of a gradient have no width.
void RoundedRects::copy(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst) {
    if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, t, &src, &dst);
}

void RoundedRects::stretchColumn(SDL_Texture* t, int column, int height, const SDL_Rect& dst) {
    // Clipped here rather than by SDL, which would shrink the one-pixel source with the clip.
    SDL_Rect shown = dst;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&dst, &clip, &shown)) return;
    }
    // Source rows match target rows one to one, so cutting the top must skip as many rows in the
    // strip. A target at y 100, 40 high, under a clip starting at 110 reads rows 10 to 39.
    const int top = shown.y - dst.y;
    if (top < 0 || top + shown.h > height) return;
    copy(t, {column, top, 1, shown.h}, shown);
}

void RoundedRects::fillBox(const SDL_Rect& box, Color c) {
    if (box.w <= 0 || box.h <= 0) return;
    // A blended fill of an opaque colour writes what a plain one does, only slower.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &box);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

namespace {
/// The pixels a fill covers and its corner radius in whole pixels.
struct Shape {
    int x0, y0, x1, y1, r;
};

Shape shapeOf(float x, float y, float w, float h, float radius) {
    const int x0 = static_cast<int>(std::ceil(x - 0.5f)), x1 = static_cast<int>(std::ceil(x + w - 0.5f));
    const int y0 = static_cast<int>(std::ceil(y - 0.5f)), y1 = static_cast<int>(std::ceil(y + h - 0.5f));
    const int side = std::max(0, std::min(x1 - x0, y1 - y0));
    return {x0, y0, x1, y1, std::clamp(static_cast<int>(std::lround(radius)), 0, side / 2)};
}

bool inside(const PixelBox& box, int x0, int y0, int x1, int y1) {
    return box.x0 >= x0 && box.y0 >= y0 && box.x1 <= x1 && box.y1 <= y1;
}
} // namespace

bool RoundedRects::covers(const PixelBox& box, float x, float y, float w, float h, float radius, Color top,
                          Color bottom) {
    if (top.a != 255 || bottom.a != 255 || box.empty()) return false;
    const Shape s = shapeOf(x, y, w, h, radius);
    // Between the corners' columns every row is written without blending (a plain fill, or the
    // gradient's middle column stretched); beside them, between the corners' rows, only a plain
    // fill is (a gradient blends its corner columns).
    if (inside(box, s.x0 + s.r, s.y0, s.x1 - s.r, s.y1)) return true;
    return top == bottom && inside(box, s.x0, s.y0 + s.r, s.x1, s.y1 - s.r);
}

void RoundedRects::fill(float x, float y, float w, float h, float radius, Color top, Color bottom) {
    const auto [x0, y0, x1, y1, r] = shapeOf(x, y, w, h, radius);
    const int W = x1 - x0, H = y1 - y0;
    if (W <= 0 || H <= 0) return;

    if (top != bottom) {
        SDL_Texture* t = strip(r, H, top, bottom);
        if (!t) return;
        const bool opaque = top.a == 255 && bottom.a == 255;
        copy(t, {0, 0, r, H}, {x0, y0, r, H});
        copy(t, {r + 1, 0, r, H}, {x1 - r, y0, r, H});
        // The middle column stretched across; nothing to blend when it is opaque.
        if (opaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        stretchColumn(t, r, H, {x0 + r, y0, W - 2 * r, H});
        if (opaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return;
    }
    if (r > 0) {
        if (SDL_Texture* d = disc(r, top)) {
            if (W == 2 * r && H == 2 * r) {
                // A circle: the disc as it is.
                copy(d, {0, 0, W, H}, {x0, y0, W, H});
                return;
            }
            copy(d, {0, 0, r, r}, {x0, y0, r, r});
            copy(d, {r, 0, r, r}, {x1 - r, y0, r, r});
            copy(d, {0, r, r, r}, {x0, y1 - r, r, r});
            copy(d, {r, r, r, r}, {x1 - r, y1 - r, r, r});
        }
        fillBox({x0 + r, y0, W - 2 * r, r}, top);
        fillBox({x0 + r, y1 - r, W - 2 * r, r}, top);
    }
    fillBox({x0, y0 + r, W, H - 2 * r}, top);
}

void RoundedRects::dropUnusedSince(unsigned frame) {
    dropOlder(discs_, frame);
    dropOlder(strips_, frame);
    rearm();
}

void RoundedRects::endFrame(unsigned frame) {
    frame_ = frame;
    if (heldBytes_ > trimAbove_ && frame > kRecentFrames) trim(frame - kRecentFrames);
    if (frame % 60 != 0 || frame <= kKeepFrames) return;
    dropOlder(discs_, frame - kKeepFrames);
    dropOlder(strips_, frame - kKeepFrames);
    rearm();
}

} // namespace eng
