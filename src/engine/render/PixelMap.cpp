// Reading a PixelMap from a PNG through SDL_image, after checking its header, as 8-bit RGBA.
#include "engine/render/PixelMap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "engine/platform/PlainFile.h"
#include "engine/render/PictureSize.h"

namespace eng {
namespace {
PixelMap refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return {};
}

/// Whether the picture as read keeps transparency: an alpha channel, or a palette with a
/// transparent entry.
bool hasAlpha(SDL_Surface* s) {
    // Palette formats never count as alpha formats in SDL, so their transparency is recognised by
    // the colour key.
    if (SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    return SDL_ISPIXELFORMAT_INDEXED(s->format->format) && SDL_HasColorKey(s) == SDL_TRUE;
}
} // namespace

PixelMap::PixelMap(int width, int height, std::vector<Color> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width_ < 0 || height_ < 0 || pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

Color PixelMap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

PixelMap PixelMap::load(const std::string& file, std::string* error) {
    // Read whole through the plain-file check: a pipe or a device in the file's place would
    // block the read.
    std::string bytes;
    const PlainFile::Read got = PlainFile::read(file, bytes, kMaxFileBytes);
    if (got == PlainFile::Read::Missing) return refuse(error, "no such file");
    if (got != PlainFile::Read::Ok) return refuse(error, PlainFile::describe(got));
    PictureSize size;
    if (!PictureSize::isPng(bytes) || !PictureSize::of(bytes, size)) return refuse(error, "not a picture (no PNG header)");
    if (size.width == 0 || size.height == 0) return refuse(error, "zero size");
    if (size.width > kMaxSide || size.height > kMaxSide)
        return refuse(error, "too large (" + std::to_string(size.width) + " x " + std::to_string(size.height) + ")");

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* read = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!read) return refuse(error, std::string("cannot be decoded (") + IMG_GetError() + ")");
    PixelMap map;
    if (read->w <= 0 || read->h <= 0) {
        refuse(error, "zero size");
    } else if (!hasAlpha(read)) {
        refuse(error, "no alpha channel");
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0)) {
        std::vector<Color> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
        SDL_LockSurface(rgba);
        const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int row = 0; row < rgba->h; ++row) {
            // Surfaces run top row first; maps run bottom row first.
            const std::uint8_t* p = bytes + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch);
            Color* out = &pixels[static_cast<std::size_t>(rgba->h - 1 - row) * static_cast<std::size_t>(rgba->w)];
            for (int x = 0; x < rgba->w; ++x, p += 4) out[x] = Color{p[0], p[1], p[2], p[3]};
        }
        SDL_UnlockSurface(rgba);
        map = PixelMap(rgba->w, rgba->h, std::move(pixels));
        SDL_FreeSurface(rgba);
    } else {
        refuse(error, std::string("cannot convert (") + SDL_GetError() + ")");
    }
    SDL_FreeSurface(read);
    return map;
}

} // namespace eng
