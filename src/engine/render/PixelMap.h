// A picture read pixel by pixel: its size and the colour of each pixel, addressed from the
// bottom-left corner, for maps and masks that are data rather than something to draw.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class PixelMap {
public:
    PixelMap() = default;
    /// `pixels` holds `width` x `height` colours, the bottom row first, each row from the left.
    PixelMap(int width, int height, std::vector<Color> pixels);

    /// Reads a picture file that carries an alpha channel (a PNG with transparency, say).
    /// A missing file, one SDL_image cannot read, one without alpha or of zero size gives an
    /// empty map and, when `error` is given, says why in it.
    static PixelMap load(const std::string& file, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    /// The colour at column `x` from the left and row `y` from the bottom; outside the map a
    /// fully transparent black.
    Color pixel(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace eng
