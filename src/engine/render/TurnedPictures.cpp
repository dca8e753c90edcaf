#include "engine/render/TurnedPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// A picture that keeps turning makes a copy per step, used again only on its next turn:
// copies go soon after their last use.
constexpr unsigned kKeepFrames = 30;
constexpr long long kMaxPixels = 512LL * 512;
constexpr long long kBudgetPixels = 1024LL * 1024;
} // namespace

TurnedPictures::~TurnedPictures() {
    for (auto& [k, c] : copies_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

float TurnedPictures::stepped(float angle, float w, float h) {
    // A quarter pixel at the corner at most: half a step of 0.5 / radius radians.
    const float radius = 0.5f * std::sqrt(w * w + h * h);
    const float step = std::clamp(0.5f / std::max(radius, 1.0f) * 57.29578f, 0.1f, 2.0f);
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    return std::fmod(std::round(a / step) * step, 360.0f);
}

SDL_Texture* TurnedPictures::make(SDL_Texture* texture, const SDL_Rect& src, const Copy& at, float w, float h,
                                  float angle, bool flipX) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
    if (!copy) return nullptr;
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied as it turns, alpha and all, onto nothing: blending the copy later blends what
    // turning while drawing would have blended.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_FRect dst{static_cast<float>(at.padX), static_cast<float>(at.padY), w, h};
    const bool ok = SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0;
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer_, was);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

TurnedPictures::Placed TurnedPictures::get(SDL_Texture* texture, const SDL_Rect& src, float x, float y, float w,
                                           float h, float angle, bool flipX) {
    if (w < 1 || h < 1) return {};
    // Room for the picture at every angle about its centre, at whole pixels so that the copy
    // lands where drawing it turned would have put it.
    const float radius = 0.5f * std::sqrt(w * w + h * h);
    Copy made;
    made.padX = static_cast<int>(std::ceil(radius - 0.5f * w)) + 2;
    made.padY = static_cast<int>(std::ceil(radius - 0.5f * h)) + 2;
    made.w = 2 * made.padX + static_cast<int>(w) + 1;
    made.h = 2 * made.padY + static_cast<int>(h) + 1;
    const long long pixels = static_cast<long long>(made.w) * made.h;
    if (pixels > kMaxPixels) return {};
    const float turned = stepped(angle, w, h);
    Key key{texture, src.x, src.y, src.w, src.h, w, h, turned, flipX};
    auto it = copies_.find(key);
    if (it == copies_.end()) {
        auto [seen, first] = sizes_.try_emplace(SizeKey{texture, src.x, src.y, src.w, src.h, w, h}, draws_);
        const bool again = !first && seen->second + 1 >= draws_;
        seen->second = draws_;
        if (!again) return {};
        if (pixels_ + pixels > kBudgetPixels) dropIf([this](const Key&, const Copy& c) { return c.lastUsed < frame_; });
        if (pixels_ + pixels > kBudgetPixels) return {};
        made.texture = make(texture, src, made, w, h, turned, flipX);
        if (!made.texture) return {};
        pixels_ += pixels;
        it = copies_.emplace(key, made).first;
    }
    Copy& c = it->second;
    c.lastUsed = frame_;
    return {c.texture, static_cast<int>(x) - c.padX, static_cast<int>(y) - c.padY, c.w, c.h};
}

template <class Drop> void TurnedPictures::dropIf(Drop drop) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (drop(it->first, it->second)) {
            SDL_DestroyTexture(it->second.texture);
            pixels_ -= static_cast<long long>(it->second.w) * it->second.h;
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void TurnedPictures::forget(SDL_Texture* texture) {
    dropIf([texture](const Key& k, const Copy&) { return std::get<0>(k) == texture; });
    std::erase_if(sizes_, [texture](const auto& s) { return std::get<0>(s.first) == texture; });
}

void TurnedPictures::endFrame(unsigned frame, bool drew) {
    frame_ = frame;
    if (drew) ++draws_;
    if (frame % 10 != 0 || frame <= kKeepFrames) return;
    dropIf([frame](const Key&, const Copy& c) { return c.lastUsed < frame - kKeepFrames; });
    std::erase_if(sizes_, [this](const auto& s) { return s.second + 2 < draws_; });
}

} // namespace eng
