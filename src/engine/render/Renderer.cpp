#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Fonts.h"

namespace eng {
namespace {
constexpr unsigned kTextKeepFrames = 240;

SDL_Color sdlColor(Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }
} // namespace

Renderer::Renderer(SDL_Renderer* renderer, int targetW, int targetH, int canvasW, int canvasH, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), targetW_(targetW), targetH_(targetH), canvasW_(canvasW), canvasH_(canvasH) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    resize(targetW, targetH);
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height, int canvasW, int canvasH) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        Log::error(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::error(std::string("Cannot make an offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<Renderer>(r, width, height, canvasW, canvasH, s);
}

Renderer::~Renderer() {
    for (auto& [k, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    for (auto& [k, t] : texts_)
        if (t.picture.texture) SDL_DestroyTexture(t.picture.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Renderer::resize(int targetW, int targetH) {
    targetW_ = std::max(1, targetW);
    targetH_ = std::max(1, targetH);
    scale_ = std::min(static_cast<float>(targetW_) / canvasW_, static_cast<float>(targetH_) / canvasH_);
    offsetX_ = (targetW_ - canvasW_ * scale_) * 0.5f;
    offsetY_ = (targetH_ - canvasH_ * scale_) * 0.5f;
}

Renderer::Box Renderer::toTarget(const Rect& r) const {
    return {offsetX_ + r.x * scale_, offsetY_ + r.y * scale_, r.w * scale_, r.h * scale_};
}

void Renderer::beginFrame(Color bars, Color background) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);
    fillRect({0, 0, static_cast<float>(canvasW_), static_cast<float>(canvasH_)}, background);
}

void Renderer::fillRect(const Rect& r, Color c) {
    Box b = toTarget(r);
    SDL_FRect fr{b.x, b.y, b.w, b.h};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &fr);
}

void Renderer::fillRoundedRect(const Rect& r, float radius, Color top, Color bottom, float angle) {
    if (r.w <= 0 || r.h <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const bool turned = std::fmod(angle, 360.0f) != 0;
    if (radius < 0.5f && top == bottom && !turned) return fillRect(r, top);
    Box b = toTarget(r);
    float rad = radius * scale_;
    const int segments = std::clamp(static_cast<int>(rad / 2.0f), 3, 16);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto colourAt = [&](float y) {
        float t = b.h > 0 ? (y - b.y) / b.h : 0;
        return sdlColor(Color::lerp(top, bottom, clamp01(t)));
    };
    v.push_back({{b.x + b.w * 0.5f, b.y + b.h * 0.5f}, colourAt(b.y + b.h * 0.5f), {0, 0}});
    const float pi = 3.14159265f;
    // Corners clockwise from the top-left arc.
    const float cx[4] = {b.x + rad, b.x + b.w - rad, b.x + b.w - rad, b.x + rad};
    const float cy[4] = {b.y + rad, b.y + rad, b.y + b.h - rad, b.y + b.h - rad};
    for (int corner = 0; corner < 4; ++corner) {
        float start = pi + corner * (pi / 2);
        for (int s = 0; s <= segments; ++s) {
            float a = start + (pi / 2) * s / segments;
            float x = cx[corner] + std::cos(a) * rad, y = cy[corner] + std::sin(a) * rad;
            v.push_back({{x, y}, colourAt(y), {0, 0}});
        }
    }
    if (turned) {
        const float cosA = std::cos(angle * pi / 180), sinA = std::sin(angle * pi / 180);
        const SDL_FPoint mid = v[0].position;
        for (SDL_Vertex& p : v) {
            const float dx = p.position.x - mid.x, dy = p.position.y - mid.y;
            p.position = {mid.x + dx * cosA - dy * sinA, mid.y + dx * sinA + dy * cosA};
        }
    }
    int n = static_cast<int>(v.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i == n ? 1 : i + 1);
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::fillCircle(Vec2 center, float radius, Color c) {
    fillRoundedRect({center.x - radius, center.y - radius, radius * 2, radius * 2}, radius, c, c);
}

void Renderer::drawPicture(const Picture& p, const Rect& dst, Color tint, float angle, bool flipX, const Rect* src) {
    if (!p.texture || dst.w <= 0 || dst.h <= 0) return;
    SDL_SetTextureColorMod(p.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(p.texture, tint.a);
    Box b = toTarget(dst);
    SDL_FRect d{b.x, b.y, b.w, b.h};
    SDL_Rect s{0, 0, p.width, p.height};
    if (src)
        s = {static_cast<int>(std::lround(src->x * p.width)), static_cast<int>(std::lround(src->y * p.height)),
             std::max(1, static_cast<int>(std::lround(src->w * p.width))),
             std::max(1, static_cast<int>(std::lround(src->h * p.height)))};
    SDL_RenderCopyExF(renderer_, p.texture, &s, &d, angle, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

const Renderer::Picture& Renderer::picture(const std::string& resourcePath) {
    auto it = pictures_.find(resourcePath);
    if (it != pictures_.end()) return it->second;
    Picture pic;
    std::error_code ec;
    std::string file;
    for (const char* ext : {".png", ".jpg"}) {
        std::string candidate = Paths::asset(resourcePath + ext);
        if (std::filesystem::exists(candidate, ec)) {
            file = candidate;
            break;
        }
    }
    if (file.empty()) {
        Log::error("Picture not found: " + resourcePath);
    } else if (SDL_Surface* s = IMG_Load(file.c_str())) {
        pic.texture = SDL_CreateTextureFromSurface(renderer_, s);
        pic.width = s->w;
        pic.height = s->h;
        if (pic.texture) {
            SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(s);
    } else {
        Log::error("Cannot read picture " + file + ": " + IMG_GetError());
    }
    return pictures_[resourcePath] = pic;
}

const Renderer::Picture& Renderer::text(const std::string& font, int pixelSize, bool bold, const std::string& utf8) {
    std::string key = font + '\x1f' + std::to_string(pixelSize) + (bold ? "b" : "n") + '\x1f' + utf8;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.picture;
    }
    TextEntry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* f = Fonts::get(font, pixelSize, bold); f && !utf8.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
            entry.picture.width = s->w;
            entry.picture.height = s->h;
            if (entry.picture.texture) SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    return texts_.emplace(std::move(key), entry).first->second.picture;
}

Vec2 Renderer::measure(const std::string& font, int pixelSize, bool bold, const std::string& utf8) const {
    TTF_Font* f = Fonts::get(font, pixelSize, bold);
    if (!f) return {};
    int w = 0, h = TTF_FontHeight(f);
    if (!utf8.empty()) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

namespace {
/// The code points of a UTF-8 string; a broken sequence reads as U+FFFD.
std::vector<Uint32> codePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        Uint32 cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}
} // namespace

Rect Renderer::inkBox(const std::string& font, int pixelSize, bool bold, const std::string& utf8) const {
    TTF_Font* f = Fonts::get(font, pixelSize, bold);
    if (!f) return {};
    const int ascent = TTF_FontAscent(f);
    int pen = 0;
    bool any = false;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (Uint32 cp : codePoints(utf8)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        if (maxx > minx && maxy > miny) {
            const float gx0 = static_cast<float>(pen + minx), gx1 = static_cast<float>(pen + maxx);
            const float gy0 = static_cast<float>(ascent - maxy), gy1 = static_cast<float>(ascent - miny);
            x0 = any ? std::min(x0, gx0) : gx0;
            x1 = any ? std::max(x1, gx1) : gx1;
            y0 = any ? std::min(y0, gy0) : gy0;
            y1 = any ? std::max(y1, gy1) : gy1;
            any = true;
        }
        pen += advance;
    }
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    Box b = toTarget(clips_.back());
    SDL_Rect r{static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)),
               std::max(0, static_cast<int>(std::ceil(b.w))), std::max(0, static_cast<int>(std::ceil(b.h)))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::pushClip(const Rect& r) {
    Rect c = r;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
        float x1 = std::min(o.x + o.w, r.x + r.w), y1 = std::min(o.y + o.h, r.y + r.h);
        c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(c);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    bool freed = false;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = texts_.erase(it);
            freed = true;
        } else {
            ++it;
        }
    }
    if (freed) ++generation_;
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

bool Renderer::saveScreenshot(const std::string& path) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, targetW_, targetH_, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::error("Cannot save screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

Color Renderer::pixelAt(int x, int y) {
    Uint32 px = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, &px, 4) != 0) return {0, 0, 0, 0};
    return {static_cast<std::uint8_t>(px & 0xFF), static_cast<std::uint8_t>((px >> 8) & 0xFF),
            static_cast<std::uint8_t>((px >> 16) & 0xFF), static_cast<std::uint8_t>((px >> 24) & 0xFF)};
}

} // namespace eng
