// The size a PNG or JPEG file declares in its header, read before anything is decoded, so a
// picture too large to hold can be refused for the cost of a few bytes.
#pragma once
#include <cstdint>
#include <string>

namespace eng {

class PictureSize {
public:
    std::uint32_t width = 0, height = 0;

    /// The size `bytes` (a whole file, or its start) declares; false when they begin as neither
    /// a PNG nor a JPEG, or the JPEG's frame header is not among them.
    static bool of(const std::string& bytes, PictureSize& size);
    static bool isPng(const std::string& bytes);
};

} // namespace eng
