// A picture read pixel by pixel: its size and the colour of each pixel, addressed from the
// bottom-left corner, for maps and masks that are data rather than something to draw.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class PixelMap {
public:
    PixelMap() = default;
    /// `pixels` holds `width` x `height` colours, the bottom row first, each row from the left;
    /// any other count gives an empty map.
    PixelMap(int width, int height, std::vector<Color> pixels);

    /// Reads a PNG file that carries an alpha channel (or a palette with a transparent entry).
    /// A missing file, one that is no PNG or cannot be decoded, one without alpha, of zero size
    /// or larger than kMaxSide on a side gives an empty map and, when `error` is given, says why.
    static PixelMap load(const std::string& file, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    /// The colour at column `x` from the left and row `y` from the bottom; outside the map a
    /// fully transparent black.
    Color pixel(int x, int y) const;

    /// Maps are small; a side longer than this is a damaged or foreign file, refused before
    /// anything is decoded.
    static constexpr std::uint32_t kMaxSide = 4096;
    /// A file's bytes are read whole before decoding; a map of kMaxSide squared fits many times.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace eng
