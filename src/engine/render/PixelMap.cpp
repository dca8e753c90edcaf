// Reading a picture into a PixelMap through SDL_image, converted to 8-bit RGBA.
#include "engine/render/PixelMap.h"

#include <filesystem>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

namespace eng {
namespace {
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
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
    // Keeps the rule that the pixel count equals width times height, which pixel() relies on for
    // indexing. A 2 x 3 map given 5 colours becomes an empty 0 x 0 one. Negative sizes are tested
    // before the cast to an unsigned type.
    if (width_ < 0 || height_ < 0 || pixels_.size() != static_cast<std::size_t>(width_) * height_) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

Color PixelMap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0, 0, 0, 0};
    // The cast comes first so that the index is computed in std::size_t rather than int.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// On failure the map returned is the default empty one; `error` is left untouched on success, so
// test empty() rather than old text in it.
PixelMap PixelMap::load(const std::string& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        fail(error, "no such file");
        return {};
    }
    SDL_Surface* read = IMG_Load(file.c_str());
    if (!read) {
        fail(error, std::string("not a picture (") + IMG_GetError() + ")");
        return {};
    }
    PixelMap map;
    if (read->w <= 0 || read->h <= 0) {
        fail(error, "zero size");
    } else if (!hasAlpha(read)) {
        fail(error, "no alpha channel");
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0)) {
        std::vector<Color> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
        SDL_LockSurface(rgba);
        const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int row = 0; row < rgba->h; ++row) {
            // Surfaces run top row first; maps run bottom row first.
            const std::uint8_t* p = bytes + static_cast<std::size_t>(row) * rgba->pitch;
            // In a picture 3 rows high, surface row 0 goes to map row 2 and surface row 2 to map
            // row 0. The source steps by pitch because surface rows may be padded, while the map's
            // rows are packed.
            Color* out = &pixels[static_cast<std::size_t>(rgba->h - 1 - row) * rgba->w];
            // SDL_PIXELFORMAT_RGBA32 means bytes in the order R, G, B, A on any byte order, so
            // they can be read one by one.
            for (int x = 0; x < rgba->w; ++x, p += 4) out[x] = Color{p[0], p[1], p[2], p[3]};
        }
        SDL_UnlockSurface(rgba);
        map = PixelMap(rgba->w, rgba->h, std::move(pixels));
        // The map owns its own copy of the pixels, so both surfaces can be freed.
        SDL_FreeSurface(rgba);
    } else {
        fail(error, std::string("cannot convert (") + SDL_GetError() + ")");
    }
    SDL_FreeSurface(read);
    return map;
}

} // namespace eng
