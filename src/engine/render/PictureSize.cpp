// PNG: the IHDR chunk right after the signature. JPEG: the first start-of-frame segment.
#include "engine/render/PictureSize.h"

#include <cstring>

namespace eng {
namespace {
std::uint32_t byteAt(const std::string& b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
std::uint32_t big16(const std::string& b, std::size_t i) { return (byteAt(b, i) << 8) | byteAt(b, i + 1); }
std::uint32_t big32(const std::string& b, std::size_t i) { return (big16(b, i) << 16) | big16(b, i + 2); }

bool jpegSize(const std::string& b, PictureSize& size) {
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) return false;
        const std::uint32_t marker = byteAt(b, i + 1);
        if (marker == 0xFF) { // fill byte before a marker
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            i += 2;
            continue;
        }
        const std::uint32_t length = big16(b, i + 2);
        if (length < 2) return false;
        // Start of frame, every kind but the table markers that share the range.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > b.size()) return false;
            size.height = big16(b, i + 5);
            size.width = big16(b, i + 7);
            return true;
        }
        if (marker == 0xD9 || marker == 0xDA) return false; // image data before any frame header
        i += 2 + length;
    }
    return false;
}
} // namespace

bool PictureSize::isPng(const std::string& b) {
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    return b.size() >= 24 && std::memcmp(b.data(), kSignature, 8) == 0 && b.compare(12, 4, "IHDR") == 0;
}

bool PictureSize::of(const std::string& b, PictureSize& size) {
    if (isPng(b)) {
        size.width = big32(b, 16);
        size.height = big32(b, 20);
        return true;
    }
    if (b.size() >= 4 && byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8) return jpegSize(b, size);
    return false;
}

} // namespace eng
