// The size a picture's header declares, read before decoding so a huge one can be refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PictureSize.h"

namespace {

std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (int b : list) out.push_back(static_cast<char>(b));
    return out;
}

TEST(PictureHeaderTest, PngAndJpegHeadersGiveTheirSizeAndTheRestNone) {
    const std::string png = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0, 0, 0x3e, 0x80, 0, 0, 0x01, 0x2c});
    // Start of image, an APP0 segment of 16 bytes, then a baseline frame header of 300 x 16000.
    const std::string app0 = bytes({0xFF, 0xE0, 0, 16}) + std::string(14, 'j');
    const std::string frame = bytes({0xFF, 0xC0, 0, 17, 8, 0x01, 0x2c, 0x3e, 0x80, 3});
    const std::string jpeg = bytes({0xFF, 0xD8}) + app0 + frame;
    // A progressive frame after a fill byte and a restart marker.
    const std::string progressive = bytes({0xFF, 0xD8, 0xFF, 0xFF, 0xD0, 0xFF, 0xC2, 0, 17, 8, 0, 20, 0, 10});
    const struct {
        const char* name;
        std::string bytes;
        bool read;
        std::uint32_t width, height;
    } cases[] = {
        {"png", png, true, 16000, 300},
        {"jpeg", jpeg, true, 16000, 300},
        {"progressive jpeg", progressive, true, 10, 20},
        {"jpeg whose data starts before any frame", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 2, 0xFF, 0xC0, 0, 17, 8, 0, 1, 0, 1}),
         false, 0, 0},
        {"jpeg cut inside its frame header", jpeg.substr(0, jpeg.size() - 4), false, 0, 0},
        {"jpeg with a segment running past the end", bytes({0xFF, 0xD8, 0xFF, 0xE1, 0x7F, 0xFF}), false, 0, 0},
        {"png cut before its size", png.substr(0, 20), false, 0, 0},
        {"text", "these are my notes, not a picture", false, 0, 0},
    };
    for (const auto& c : cases) {
        eng::PictureSize size;
        EXPECT_EQ(eng::PictureSize::of(c.bytes, size), c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(size.width, c.width) << c.name;
            EXPECT_EQ(size.height, c.height) << c.name;
        }
    }
}

} // namespace
