/*
 * Keeps pictures already resampled to their drawn size, keyed by source texture, source rectangle
 * and target size. get() returns a stored copy or builds one through SDL surfaces; on nullptr the
 * caller has to stretch the original itself. Each use stamps the copy with the frame number last
 * given to endFrame(), and eviction compares these stamps.
 */
#include "engine/render/ScaledPictures.h"

#include <SDL.h>

namespace eng {
namespace {
constexpr unsigned kKeepFrames = 120;
// Copies larger than this are not kept: stretching them each time costs less memory.
constexpr long long kMaxPixels = 1024LL * 1024;
// All copies together: past this, copies not drawn in this frame go first (a picture that
// grows or pulses makes a new size every frame).
constexpr long long kBudgetPixels = 4LL * 1024 * 1024;
} // namespace

ScaledPictures::~ScaledPictures() {
    for (auto& [k, c] : copies_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

SDL_Texture* ScaledPictures::get(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxPixels) return nullptr;
    Key key{texture, src.x, src.y, src.w, src.h, w, h};
    auto it = copies_.find(key);
    if (it != copies_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const long long pixels = static_cast<long long>(w) * h;
    // The budget holds four copies of the largest allowed size. Copies stamped with the current
    // frame survive this purge, so the second test can still refuse.
    if (pixels_ + pixels > kBudgetPixels) dropUnused(frame_);
    if (pixels_ + pixels > kBudgetPixels) return nullptr;
    Copy made{nullptr, frame_};
    Uint32 format = 0;
    int tw = 0, th = 0;
    void* texels = nullptr;
    int pitch = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    if (SDL_QueryTexture(texture, &format, nullptr, &tw, &th) == 0 && SDL_BYTESPERPIXEL(format) == 4 &&
        SDL_LockTexture(texture, nullptr, &texels, &pitch) == 0) {
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_GetTextureScaleMode(texture, &scale);
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(texels, tw, th, 32, pitch, format);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        SDL_Rect part = src;
        // The same resampling the software renderer does when it stretches while drawing.
        const bool ok = from && to &&
                        (scale == SDL_ScaleModeNearest ? SDL_SoftStretch(from, &part, to, nullptr)
                                                       : SDL_SoftStretchLinear(from, &part, to, nullptr)) == 0;
        // `from` wraps the locked texels without copying them, so the unlock has to wait until the
        // stretch is done.
        SDL_UnlockTexture(texture);
        if (ok) made.texture = SDL_CreateTextureFromSurface(renderer_, to);
        if (made.texture) {
            SDL_SetTextureBlendMode(made.texture, blend);
            made.pixels = pixels;
            pixels_ += pixels;
        }
        if (from) SDL_FreeSurface(from);
        if (to) SDL_FreeSurface(to);
    }
    // A failed attempt is stored too, with a null texture and no pixels, so later calls return at
    // once instead of trying again until the entry is dropped.
    copies_[key] = made;
    return made.texture;
}

template <class Drop> void ScaledPictures::dropIf(Drop drop) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (drop(it->first, it->second)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            pixels_ -= it->second.pixels;
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void ScaledPictures::dropUnused(unsigned since) {
    dropIf([since](const Key&, const Copy& c) { return c.lastUsed < since; });
}

// Keys hold the bare texture address; a new texture given the same address would otherwise be
// served the old one's copies.
void ScaledPictures::forget(SDL_Texture* texture) {
    dropIf([texture](const Key& k, const Copy&) { return std::get<0>(k) == texture; });
}

void ScaledPictures::endFrame(unsigned frame) {
    frame_ = frame;
    // At frame 180, copies last used before frame 60 go. The second test keeps the unsigned
    // subtraction from wrapping, which at frame 60 would drop everything.
    if (frame % 60 == 0 && frame > kKeepFrames) dropUnused(frame - kKeepFrames);
}

} // namespace eng
