#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlainFile.h"
#include "engine/render/Fonts.h"
#include "engine/render/PictureSize.h"
#include "engine/render/RoundedRects.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/TurnedPictures.h"

namespace eng {
namespace {
// An unused text lives a little longer than this, as endFrame looks for old ones only every 60th
// frame.
constexpr unsigned kTextKeepFrames = 240;

/// The distinct textures `list` draws.
std::unordered_set<const SDL_Texture*> texturesOf(const DrawList& list) {
    std::unordered_set<const SDL_Texture*> out;
    for (const DrawCommand& c : list.commands())
        if (c.texture) out.insert(c.texture);
    return out;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, int targetW, int targetH, int canvasW, int canvasH, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), targetW_(targetW), targetH_(targetH), canvasW_(canvasW), canvasH_(canvasH),
      rounded_(std::make_unique<RoundedRects>(renderer)), scaled_(std::make_unique<ScaledPictures>(renderer)),
      turned_(std::make_unique<TurnedPictures>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
    resize(targetW, targetH);
}

// Returns null, after logging, when SDL cannot make the surface or the renderer. On success the
// surface passes to the Renderer, because the software renderer draws straight into its pixels and
// needs it for as long as it lives.
std::unique_ptr<Renderer> Renderer::offscreen(int width, int height, int canvasW, int canvasH) {
    // The pixel layout of a window surface, so drawing costs what it costs in a window.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::error(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::error(std::string("Cannot make an offscreen renderer: ") + SDL_GetError());
        // No Renderer exists yet to own the surface, so it is freed here.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<Renderer>(r, width, height, canvasW, canvasH, s);
}

Renderer::~Renderer() {
    turned_.reset();
    scaled_.reset();
    rounded_.reset();
    for (auto& [k, p] : pictures_)
        if (p.picture.texture) SDL_DestroyTexture(p.picture.texture);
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
    if (pictureHalvings() != halvings_) {
        // Read again at the size the new scale wants.
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            if (it->second.picture.texture) {
                dropPicture(it->second.picture.texture);
                it = pictures_.erase(it);
            } else {
                ++it;
            }
        }
        halvings_ = pictureHalvings();
    }
    invalidate();
}

Renderer::Box Renderer::toTarget(const Rect& r) const {
    return {offsetX_ + r.x * scale_, offsetY_ + r.y * scale_, r.w * scale_, r.h * scale_};
}

Renderer::Box Renderer::targetBox(const DrawCommand& c) const {
    return c.pixels ? Box{c.rect.x, c.rect.y, c.rect.w, c.rect.h} : toTarget(c.rect);
}

DrawCommand Renderer::inPixels(const DrawCommand& c) const {
    if (c.kind == DrawCommand::Kind::Clear || c.kind == DrawCommand::Kind::NoClip || c.pixels) return c;
    // Each the way it is drawn: SDL's software renderer truncates rectangles and copies to
    // whole pixels, a rounded box covers the pixels whose centres it holds, a clip takes every
    // pixel it touches.
    auto whole = [](float v) { return static_cast<float>(static_cast<int>(v)); };
    const Box b = toTarget(c.rect);
    DrawCommand p = c;
    p.pixels = true;
    switch (c.kind) {
    case DrawCommand::Kind::Rect:
        p.rect = {whole(b.x), whole(b.y), std::max(whole(b.w), 1.0f), std::max(whole(b.h), 1.0f)};
        break;
    case DrawCommand::Kind::Clip:
        p.rect = {std::floor(b.x), std::floor(b.y), std::max(0.0f, std::ceil(b.w)), std::max(0.0f, std::ceil(b.h))};
        break;
    case DrawCommand::Kind::RoundedRect: {
        if (c.angle != 0) return c; // a fan through the exact corners
        const float x0 = std::ceil(b.x - 0.5f), x1 = std::ceil(b.x + b.w - 0.5f);
        const float y0 = std::ceil(b.y - 0.5f), y1 = std::ceil(b.y + b.h - 0.5f);
        p.rect = {x0, y0, x1 - x0, y1 - y0};
        const float radius = std::clamp(c.radius, 0.0f, std::min(c.rect.w, c.rect.h) * 0.5f) * scale_;
        const int most = std::max(0, static_cast<int>(std::min(p.rect.w, p.rect.h)) / 2);
        p.radius = static_cast<float>(std::clamp(static_cast<int>(std::lround(radius)), 0, most));
        break;
    }
    case DrawCommand::Kind::Picture:
        if (c.angle == 0 && !c.flipX) {
            p.rect = {whole(b.x), whole(b.y), whole(b.w), whole(b.h)};
        } else {
            // Turned where no copy serves, it is resampled from where it lies to the pixel;
            // its angle is drawn at its step either way.
            p.rect = {b.x, b.y, b.w, b.h};
            if (c.angle != 0)
                if (const float a = TurnedPictures::stepped(c.angle, b.w, b.h); a != 0) p.angle = a;
        }
        break;
    default: break;
    }
    return p;
}

void Renderer::record(const DrawCommand& c) {
    // What could not show is not kept: a frame's list holds only what is on screen. A veil at
    // alpha 0 (a full-screen catcher of taps) would otherwise blend every changed pixel again.
    if (c.invisible() || (c.drawsPixels() && hidden(c.rect, c.angle != 0))) return;
    // In software drawing a frame is kept as the pixels it covers, so that a move or a growth
    // smaller than a pixel, which changes nothing on screen, is no change.
    const DrawCommand drawn = software_ ? inPixels(c) : c;
    if (recording_)
        recorded_.add(drawn);
    else
        execute(drawn);
}

// Clearing the clip stack keeps a pushClip left without its popClip from reaching into this frame.
void Renderer::beginFrame(Color bars, Color background) {
    clips_.clear();
    recorded_.clear();
    // Set before the first record(), which would otherwise paint the clear at once. The clear
    // travels as a command, so a change of either colour makes the frame differ too.
    recording_ = true;
    record({.kind = DrawCommand::Kind::Clear, .color = bars, .bottom = background});
}

void Renderer::executeClear(Color bars, Color background) {
    // Drops a clip left by earlier commands; in a partial redraw this still leaves the clip at the
    // damaged area.
    setClip(nullptr);
    Box b = toTarget({0, 0, static_cast<float>(canvasW_), static_cast<float>(canvasH_)});
    // The pixels the canvas covers, as the fill of a float rectangle covers them.
    const int x0 = static_cast<int>(std::ceil(b.x - 0.5f)), y0 = static_cast<int>(std::ceil(b.y - 0.5f));
    const int x1 = static_cast<int>(std::ceil(b.x + b.w - 0.5f)), y1 = static_cast<int>(std::ceil(b.y + b.h - 0.5f));
    const bool covers = x0 <= 0 && y0 <= 0 && x1 >= targetW_ && y1 >= targetH_;
    // Plain fills (they keep to the clip, where a clear would not): the bars only where the
    // canvas leaves some.
    if (!(background.a == 255 && covers)) rounded_->fillBox({0, 0, targetW_, targetH_}, bars.withAlpha(255));
    rounded_->fillBox({x0, y0, x1 - x0, y1 - y0}, background);
}

void Renderer::setClip(const SDL_Rect* clip) {
    if (!limited_) {
        SDL_RenderSetClipRect(renderer_, clip);
        return;
    }
    // Drawing only the changed area: every clip keeps inside the rectangle being drawn.
    SDL_Rect area{drawing_.x0, drawing_.y0, drawing_.x1 - drawing_.x0, drawing_.y1 - drawing_.y0};
    SDL_Rect both = area;
    if (clip && !SDL_IntersectRect(clip, &area, &both)) both = {area.x, area.y, 0, 0};
    SDL_RenderSetClipRect(renderer_, &both);
}

PixelBox Renderer::boundsOf(const Rect& r, bool turned) const { return boundsOf(toTarget(r), turned); }

PixelBox Renderer::boundsOf(Box b, bool turned) const {
    if (turned) {
        // Turned about its centre: within the circle through its corners.
        const float cx = b.x + b.w * 0.5f, cy = b.y + b.h * 0.5f;
        const float radius = 0.5f * std::sqrt(b.w * b.w + b.h * b.h);
        b = {cx - radius, cy - radius, 2 * radius, 2 * radius};
    }
    // A pixel of margin for rounding.
    return {static_cast<int>(std::floor(b.x)) - 1, static_cast<int>(std::floor(b.y)) - 1,
            static_cast<int>(std::ceil(b.x + b.w)) + 1, static_cast<int>(std::ceil(b.y + b.h)) + 1};
}

PixelBox Renderer::boundsOf(const DrawCommand& c) const {
    if (c.kind == DrawCommand::Kind::Clear) return {0, 0, targetW_, targetH_};
    return boundsOf(targetBox(c), c.angle != 0);
}

bool Renderer::hidden(const Rect& r, bool turned) const {
    const PixelBox b = boundsOf(r, turned);
    if (!b.overlaps({0, 0, targetW_, targetH_})) return true;
    if (clips_.empty()) return false;
    // The top of the stack is enough, as pushClip has already cut it to the clips below. It gets
    // the same margin as the shape, so doubtful cases at the edge are kept.
    const PixelBox clip = boundsOf(clips_.back(), false);
    return !b.overlaps(clip);
}

void Renderer::fillRect(const Rect& r, Color c) { record({.kind = DrawCommand::Kind::Rect, .rect = r, .color = c}); }

void Renderer::fillRoundedRect(const Rect& r, float radius, Color top, Color bottom, float angle) {
    if (r.w <= 0 || r.h <= 0) return;
    // Whole turns become no turn, which selects the cheaper path through RoundedRects and the
    // tighter bounds without the circle.
    if (std::fmod(angle, 360.0f) == 0) angle = 0;
    record({.kind = DrawCommand::Kind::RoundedRect,
            .rect = r,
            .color = top,
            .bottom = bottom,
            .radius = radius,
            .angle = angle});
}

void Renderer::executeTurnedRoundedRect(const DrawCommand& c) {
    // Rare (a see-saw's beam): a triangle fan round the centre, turned with the box.
    const float radius = std::clamp(c.radius, 0.0f, std::min(c.rect.w, c.rect.h) * 0.5f);
    Box b = toTarget(c.rect);
    // The radius is limited in canvas units and only then scaled, like the box itself.
    const float rad = radius * scale_;
    // About one segment for every two pixels of radius: a radius of 20 pixels gives 10 segments,
    // thus 11 points a corner and 45 vertices with the centre.
    const int segments = std::clamp(static_cast<int>(rad / 2.0f), 3, 16);
    std::vector<SDL_Vertex> v;
    // Colours are taken from the height in the unturned box, before the vertices move, which is
    // what makes the gradient turn along with the shape.
    auto colourAt = [&](float y) {
        const Color k = Color::lerp(c.color, c.bottom, clamp01(b.h > 0 ? (y - b.y) / b.h : 0));
        return SDL_Color{k.r, k.g, k.b, k.a};
    };
    v.push_back({{b.x + b.w * 0.5f, b.y + b.h * 0.5f}, colourAt(b.y + b.h * 0.5f), {0, 0}});
    const float pi = 3.14159265f;
    // Corners clockwise from the top-left arc.
    const float cx[4] = {b.x + rad, b.x + b.w - rad, b.x + b.w - rad, b.x + rad};
    const float cy[4] = {b.y + rad, b.y + rad, b.y + b.h - rad, b.y + b.h - rad};
    for (int corner = 0; corner < 4; ++corner) {
        // With y growing downwards, pi points left and 3/2 pi points up, so corner 0 sweeps from
        // the left edge to the top edge and each further corner starts a quarter turn later.
        const float start = pi + corner * (pi / 2);
        for (int s = 0; s <= segments; ++s) {
            const float a = start + (pi / 2) * s / segments;
            const float x = cx[corner] + std::cos(a) * rad, y = cy[corner] + std::sin(a) * rad;
            v.push_back({{x, y}, colourAt(y), {0, 0}});
        }
    }
    const float cosA = std::cos(c.angle * pi / 180), sinA = std::sin(c.angle * pi / 180);
    // A copy, since the loop below writes to the vertices, the centre included.
    const SDL_FPoint mid = v[0].position;
    for (SDL_Vertex& p : v) {
        const float dx = p.position.x - mid.x, dy = p.position.y - mid.y;
        p.position = {mid.x + dx * cosA - dy * sinA, mid.y + dx * sinA + dy * cosA};
    }
    std::vector<int> idx;
    const int n = static_cast<int>(v.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        idx.push_back(0);
        idx.push_back(i);
        // The last triangle returns to vertex 1 to close the outline; vertex 0 is the centre.
        idx.push_back(i == n ? 1 : i + 1);
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::execute(const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear: executeClear(c.color, c.bottom); break;
    case DrawCommand::Kind::Rect: {
        Box b = targetBox(c);
        SDL_FRect fr{b.x, b.y, b.w, b.h};
        if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer_, &fr);
        if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        break;
    }
    case DrawCommand::Kind::RoundedRect: {
        if (c.angle != 0) {
            executeTurnedRoundedRect(c);
            break;
        }
        const Box b = targetBox(c);
        const float radius =
            c.pixels ? c.radius : std::clamp(c.radius, 0.0f, std::min(c.rect.w, c.rect.h) * 0.5f) * scale_;
        rounded_->fill(b.x, b.y, b.w, b.h, radius, c.color, c.bottom);
        break;
    }
    case DrawCommand::Kind::Picture: executePicture(c); break;
    case DrawCommand::Kind::Clip: {
        Box b = targetBox(c);
        SDL_Rect r{static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)),
                   std::max(0, static_cast<int>(std::ceil(b.w))), std::max(0, static_cast<int>(std::ceil(b.h)))};
        setClip(&r);
        break;
    }
    case DrawCommand::Kind::NoClip: setClip(nullptr); break;
    }
}

// A square whose corner radius is half its side. With equal colours it ends in the one-colour
// branch of RoundedRects::fill.
void Renderer::fillCircle(Vec2 center, float radius, Color c) {
    fillRoundedRect({center.x - radius, center.y - radius, radius * 2, radius * 2}, radius, c, c);
}

void Renderer::drawPicture(const Picture& p, const Rect& dst, Color tint, float angle, bool flipX, const Rect* src) {
    if (!p.texture || dst.w <= 0 || dst.h <= 0) return;
    // -0 (an unturned object's angle negated) is drawn as 0 and must be recorded as 0: frames
    // are matched by their commands' bits.
    if (angle == 0) angle = 0;
    record({.kind = DrawCommand::Kind::Picture,
            .rect = dst,
            .color = tint,
            .texture = p.texture,
            .textureW = p.keptW ? p.keptW : p.width,
            .textureH = p.keptH ? p.keptH : p.height,
            .src = src ? *src : Rect{},
            .cropped = src != nullptr,
            .flipX = flipX,
            .angle = angle});
}

void Renderer::executePicture(const DrawCommand& c) {
    Box b = targetBox(c);
    SDL_Rect s{0, 0, c.textureW, c.textureH};
    if (c.cropped)
        s = {static_cast<int>(std::lround(c.src.x * c.textureW)), static_cast<int>(std::lround(c.src.y * c.textureH)),
             std::max(1, static_cast<int>(std::lround(c.src.w * c.textureW))),
             std::max(1, static_cast<int>(std::lround(c.src.h * c.textureH)))};
    if (software_ && c.angle == 0 && !c.flipX) {
        // The software renderer draws at whole pixels, truncating; a stretched picture comes
        // from a copy made once at that size.
        SDL_Rect d{static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h)};
        if (d.w != s.w || d.h != s.h)
            if (SDL_Texture* scaled = scaled_->get(c.texture, s, d.w, d.h)) {
                SDL_SetTextureColorMod(scaled, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(scaled, c.color.a);
                SDL_Rect whole{0, 0, d.w, d.h};
                SDL_RenderCopy(renderer_, scaled, &whole, &d);
                return;
            }
    }
    if (software_ && (c.angle != 0 || c.flipX)) {
        // Turning a picture in software resamples and turns it whole on every draw.
        const TurnedPictures::Placed p = turned_->get(c.texture, s, b.x, b.y, b.w, b.h, c.angle, c.flipX);
        if (p.texture) {
            SDL_SetTextureColorMod(p.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(p.texture, c.color.a);
            SDL_Rect d{p.x, p.y, p.w, p.h};
            SDL_RenderCopy(renderer_, p.texture, nullptr, &d);
            return;
        }
    }
    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(c.texture, c.color.a);
    SDL_FRect d{b.x, b.y, b.w, b.h};
    // At the angle a copy would have, so that a frame looks the same whether or not its
    // pictures came from copies.
    const double angle = software_ && c.angle != 0 ? TurnedPictures::stepped(c.angle, b.w, b.h) : c.angle;
    SDL_RenderCopyExF(renderer_, c.texture, &s, &d, angle, nullptr, c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

const Renderer::Picture& Renderer::picture(const std::string& resourcePath) {
    auto it = pictures_.find(resourcePath);
    if (it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.picture;
    }
    Picture pic;
    std::string file, bytes;
    PlainFile::Read got = PlainFile::Read::Missing;
    for (const char* ext : {".png", ".jpg"}) {
        file = Paths::asset(resourcePath + ext);
        // Read whole through the plain-file check: a pipe in a picture's place would block the decoder.
        got = PlainFile::read(file, bytes, kMaxPictureBytes);
        if (got != PlainFile::Read::Missing) break;
    }
    PictureSize size;
    const bool sized = got == PlainFile::Read::Ok && PictureSize::of(bytes, size);
    SDL_Surface* s = nullptr;
    if (got == PlainFile::Read::Missing) {
        Log::error("Picture not found: " + resourcePath);
    } else if (got != PlainFile::Read::Ok) {
        Log::error("Cannot read picture " + file + ": " + PlainFile::describe(got));
    } else if (sized && (size.width > kMaxPictureSide || size.height > kMaxPictureSide)) {
        // Decoded, a picture costs four bytes a pixel: 16000 on a side would be a gigabyte.
        Log::error("Picture " + file + " is too large (" + std::to_string(size.width) + " x " +
                   std::to_string(size.height) + ", at most " + std::to_string(kMaxPictureSide) + " on a side)");
    } else if (!(s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1))) {
        Log::error("Cannot read picture " + file + ": " + IMG_GetError());
    } else {
        pic.width = s->w;
        pic.height = s->h;
        if (software_) {
            // Streaming, so that its pixels can be read back for copies at drawn sizes.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = nullptr;
            for (int i = 0; argb && i < halvings_ && argb->w >= 2 && argb->h >= 2; ++i) {
                // Each pixel of the half-size picture is the mean of four, as the
                // resampling at a drawn size would take them.
                SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, argb->w / 2, argb->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
                if (!half || SDL_SoftStretchLinear(argb, nullptr, half, nullptr) != 0) {
                    if (half) SDL_FreeSurface(half);
                    break;
                }
                SDL_FreeSurface(argb);
                argb = half;
            }
            if (argb) {
                pic.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
                if (pic.texture) SDL_UpdateTexture(pic.texture, nullptr, argb->pixels, argb->pitch);
                if (argb->w != pic.width || argb->h != pic.height) pic.keptW = argb->w, pic.keptH = argb->h;
                SDL_FreeSurface(argb);
            }
        } else {
            pic.texture = SDL_CreateTextureFromSurface(renderer_, s);
        }
        if (pic.texture) {
            SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
        }
        if (s) SDL_FreeSurface(s);
    }
    PictureEntry& entry = pictures_[resourcePath];
    entry = {pic, frame_};
    return entry.picture;
}

// Each call renews the entry's lastUsed, while drawing the picture does not. A caller that holds
// on to the result without asking again must watch generation(), as the texture can be freed
// meanwhile.
const Renderer::Picture& Renderer::text(const std::string& font, int pixelSize, bool bold, const std::string& utf8) {
    // The separators keep the parts apart: without them font "a1" at size 2 and font "a" at size
    // 12 would share a key.
    std::string key = font + '\x1f' + std::to_string(pixelSize) + (bold ? "b" : "n") + '\x1f' + utf8;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.picture;
    }
    TextEntry entry;
    entry.lastUsed = frame_;
    // Without a font or any characters, an empty picture is cached, which drawPicture then skips.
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
    // An empty string has no width but keeps the height of a line, so a layout does not collapse
    // around it.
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
        // The sequence length comes from the top bits of the lead byte; 0 marks a byte that cannot
        // lead, such as a stray continuation byte.
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits and each further byte adds six more. For E2 82 AC, n is
        // 3 and the mask 0x0F: 0x2, then 0x82, then 0x20AC, the euro sign.
        Uint32 cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}
} // namespace

// Walks the glyphs as the text is laid out, moving a pen by each advance and growing one box round
// those that have ink.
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
        // A blank glyph such as a space has no box, so it only moves the pen.
        if (maxx > minx && maxy > miny) {
            const float gx0 = static_cast<float>(pen + minx), gx1 = static_cast<float>(pen + maxx);
            // Font metrics count upwards from the baseline, pictures downwards from the top. With
            // an ascent of 20, a glyph from -4 to 14 covers rows 6 to 24.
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

// Records the resulting clip in full, so replaying needs only the latest clip command and no
// knowledge of pushes and pops.
void Renderer::applyClip() {
    if (clips_.empty())
        record({.kind = DrawCommand::Kind::NoClip});
    else
        record({.kind = DrawCommand::Kind::Clip, .rect = clips_.back()});
}

void Renderer::pushClip(const Rect& r) {
    Rect c = r;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        // The overlap of both rectangles: 0..100 and 80..150 leave 80..100. Where they do not
        // meet, the size is held at zero instead of going negative.
        float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
        float x1 = std::min(o.x + o.w, r.x + r.w), y1 = std::min(o.y + o.h, r.y + r.h);
        c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(c);
    applyClip();
}

// On an empty stack this merely records that there is no clip.
void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

bool Renderer::covers(const DrawCommand& c, const PixelBox& box) const {
    if (c.angle != 0) return false;
    // Read as execute draws it: a command kept in target pixels is not scaled again.
    const Box b = targetBox(c);
    if (c.kind == DrawCommand::Kind::RoundedRect) {
        const float radius =
            c.pixels ? c.radius : std::clamp(c.radius, 0.0f, std::min(c.rect.w, c.rect.h) * 0.5f) * scale_;
        return RoundedRects::covers(box, b.x, b.y, b.w, b.h, radius, c.color, c.bottom);
    }
    if (c.kind != DrawCommand::Kind::Rect || c.color.a != 255) return false;
    // A pixel in from each edge: wherever a float rectangle's fill rounds its edges to.
    const PixelBox in{static_cast<int>(std::ceil(b.x)) + 1, static_cast<int>(std::ceil(b.y)) + 1,
                      static_cast<int>(std::floor(b.x + b.w)) - 1, static_cast<int>(std::floor(b.y + b.h)) - 1};
    return box.x0 >= in.x0 && box.y0 >= in.y0 && box.x1 <= in.x1 && box.y1 <= in.y1;
}

std::size_t Renderer::firstShown(const PixelBox& box) const {
    std::size_t first = 0;
    // The clip each command is drawn under, as execute sets it (nullptr: none).
    const DrawCommand* clip = nullptr;
    const std::vector<DrawCommand>& commands = recorded_.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::Clip) {
            clip = &c;
        } else if (c.kind == DrawCommand::Kind::NoClip) {
            clip = nullptr;
        } else if (c.drawsPixels() && covers(c, box)) {
            bool whole = true;
            if (clip) {
                const Box k = targetBox(*clip);
                const int x0 = static_cast<int>(std::floor(k.x)), y0 = static_cast<int>(std::floor(k.y));
                whole = box.x0 >= x0 && box.y0 >= y0 && box.x1 <= x0 + static_cast<int>(std::ceil(k.w)) &&
                        box.y1 <= y0 + static_cast<int>(std::ceil(k.h));
            }
            if (whole) first = i;
        }
    }
    return first;
}

void Renderer::destroyText(SDL_Texture* t) {
    if (!t) return;
    scaled_->forget(t);
    turned_->forget(t);
    SDL_DestroyTexture(t);
    // A new text may get the same address; the frame on screen must not be taken for it
    // (dropUnused frees none that frame draws).
    if (onScreen(t)) drawnValid_ = false;
}

void Renderer::endFrame() {
    recording_ = false;
    changed_ = !drawnValid_ || !(recorded_ == drawn_);
    if (changed_) {
        // Where only some commands came or went, only their area is drawn again, a rectangle
        // at a time (software drawing keeps the last frame's pixels; a GPU's back buffer does not).
        const PixelBox whole{0, 0, targetW_, targetH_};
        DamageArea area;
        limited_ = software_ && drawnValid_ &&
                   recorded_.changedArea(drawn_, [this](const DrawCommand& c) { return boundsOf(c); }, area);
        if (limited_) {
            area.clipTo(whole);
            limited_ = area.area() * 10 < whole.area() * 7;
        }
        // A quarter of the screen or more drawn again may be a new screen.
        if (drawnValid_ && (!limited_ || area.area() * 4 >= whole.area()) && newScreen()) {
            screenFrom_ = frame_;
            sweepAt_ = frame_ + kNewScreenFrames;
        }
        if (!limited_) {
            area.clear();
            area.add(whole);
        }
        unshown_.add(area);
        lastDrawn_ = area;
        const std::vector<DrawCommand>& commands = recorded_.commands();
        for (const PixelBox& box : area.boxes()) {
            drawing_ = box;
            if (limited_) setClip(nullptr);
            // Under an opaque shape that covers the whole rectangle nothing drawn earlier shows
            // (a piece dragged over a card need not draw the screen's layers under the card).
            const std::size_t first = limited_ ? firstShown(box) : 0;
            for (std::size_t i = 0; i < commands.size(); ++i) {
                const DrawCommand& c = commands[i];
                if (i < first && (c.drawsPixels() || c.kind == DrawCommand::Kind::Clear)) continue;
                if (!limited_ || !c.drawsPixels() || boundsOf(c).overlaps(box)) execute(c);
            }
        }
        limited_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        drawn_.swap(recorded_);
        drawnValid_ = true;
        ++framesDrawn_;
    }
    recorded_.clear();
    ++frame_;
    rounded_->endFrame(frame_);
    scaled_->endFrame(frame_);
    turned_->endFrame(frame_, changed_);
    if (frame_ == sweepAt_) {
        dropUnused(frame_ - screenFrom_, frame_ - screenFrom_);
        rounded_->dropUnusedSince(screenFrom_);
        scaled_->dropUnused(screenFrom_);
    } else if (frame_ % 60 == 0) {
        dropUnused(kPictureKeepFrames, kTextKeepFrames);
    }
}

bool Renderer::newScreen() const {
    // Fewer than half of its pictures and texts were on the frame before.
    const auto now = texturesOf(recorded_), before = texturesOf(drawn_);
    const auto stayed = std::count_if(now.begin(), now.end(), [&](const SDL_Texture* t) { return before.count(t) > 0; });
    return static_cast<std::size_t>(stayed) * 2 < now.size();
}

std::size_t Renderer::picturesHeld() const {
    return static_cast<std::size_t>(
        std::count_if(pictures_.begin(), pictures_.end(), [](const auto& e) { return e.second.picture.texture != nullptr; }));
}

int Renderer::pictureHalvings() const {
    int n = 0;
    if (software_)
        for (float s = scale_; s <= 0.5f && n < 3; s *= 2) ++n;
    return n;
}

void Renderer::dropPicture(SDL_Texture* t) {
    scaled_->forget(t);
    turned_->forget(t);
    SDL_DestroyTexture(t);
    // A new picture may get the same address; the frame on screen must not be taken for it
    // (dropUnused frees none that frame draws).
    if (onScreen(t)) drawnValid_ = false;
}

bool Renderer::onScreen(const SDL_Texture* t) const {
    const auto& c = drawn_.commands();
    return std::any_of(c.begin(), c.end(), [t](const DrawCommand& d) { return d.texture == t; });
}

void Renderer::dropUnused(unsigned pictureKeep, unsigned textKeep) {
    // What the frame on screen draws is in use, asked for or not (a label keeps its laid-out
    // texts and asks again only when its generation changes): freeing it would only make it
    // again, and draw the whole frame for the new address.
    const auto onScreen = texturesOf(drawn_);
    auto shown = [&](auto& entry) {
        if (!onScreen.count(entry.picture.texture)) return false;
        entry.lastUsed = frame_;
        return true;
    };
    // A picture another screen showed costs its decoded size (a megabyte for 512 x 512) for as
    // long as it is kept. One that failed stays, so that its failure is logged once.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        SDL_Texture* t = it->second.picture.texture;
        if (t && frame_ - it->second.lastUsed > pictureKeep && !shown(it->second)) {
            dropPicture(t);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    bool freed = false;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > textKeep && !shown(it->second)) {
            destroyText(it->second.picture.texture);
            it = texts_.erase(it);
            freed = true;
        } else {
            ++it;
        }
    }
    if (freed) ++generation_;
}

void Renderer::present() {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    const DamageArea shown = unshown_;
    unshown_.clear();
    if (software_ && window && shown.area() < static_cast<long long>(targetW_) * targetH_) {
        // Only what changed since the last present goes to the window.
        SDL_RenderFlush(renderer_);
        std::vector<SDL_Rect> rects;
        for (const PixelBox& b : shown.boxes()) rects.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
        if (!rects.empty()) {
            SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
            ++windowUpdates_;
        }
        return;
    }
    SDL_RenderPresent(renderer_);
    ++windowUpdates_;
}

bool Renderer::saveScreenshot(const std::string& path) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, targetW_, targetH_, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) return false;
    // The PNG is written only when the pixels could be read; the surface is freed either way.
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
    // In this format red sits in the lowest byte: 0xFF336699 reads as red 0x99, green 0x66, blue
    // 0x33 and alpha 0xFF. A failed read gives transparent black.
    return {static_cast<std::uint8_t>(px & 0xFF), static_cast<std::uint8_t>((px >> 8) & 0xFF),
            static_cast<std::uint8_t>((px >> 16) & 0xFF), static_cast<std::uint8_t>((px >> 24) & 0xFF)};
}

} // namespace eng
