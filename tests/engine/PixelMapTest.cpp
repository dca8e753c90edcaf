// Pixel maps: a PNG read row by row from the bottom, and the files refused with their reason.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/render/PixelMap.h"
#include "storage/TempDataDir.h"

namespace {

/// A 3 x 2 RGBA picture: the top-left pixel red, the bottom-right one half-transparent blue.
void savePicture(const std::string& file, Uint32 format) {
    // The format decides whether the saved PNG has an alpha channel, which lets one helper make
    // both the good and the refused picture.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format);
    // Clears everything first, so the pixels not painted below have alpha 0.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    // SDL counts rows from the top: y 0 here becomes row 1 of the two-row map, and y 1 becomes row
    // 0.
    SDL_Rect topLeft{0, 0, 1, 1}, bottomRight{2, 1, 1, 1};
    SDL_FillRect(s, &topLeft, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &bottomRight, SDL_MapRGBA(s->format, 0, 0, 255, 128));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

TEST(PixelMapTest, ReadsRowsFromTheBottom) {
    TempDataDir dir;
    const std::string file = dir.assets() + "/map.png";
    savePicture(file, SDL_PIXELFORMAT_RGBA32);
    std::string why;
    eng::PixelMap map = eng::PixelMap::load(file, &why);
    ASSERT_FALSE(map.empty()) << why;
    EXPECT_EQ(map.width(), 3);
    EXPECT_EQ(map.height(), 2);
    EXPECT_EQ(map.pixel(0, 1).r, 255) << "the top row is row 1";
    EXPECT_EQ(map.pixel(2, 0).b, 255);
    EXPECT_EQ(map.pixel(2, 0).a, 128);
    EXPECT_EQ(map.pixel(1, 0).a, 0);
    // Columns run from 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(map.pixel(3, 0).a, 0) << "outside: transparent";
    EXPECT_EQ(map.pixel(-1, -1).a, 0);
}

TEST(PixelMapTest, RefusesWhatItCannotUseAndSaysWhy) {
    TempDataDir dir;
    savePicture(dir.assets() + "/opaque.png", SDL_PIXELFORMAT_RGB24);
    // A PNG header that claims a picture far larger than any map.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
    TempDataDir::write(dir.assets() + "/huge.png", huge);
    TempDataDir::write(dir.assets() + "/notes.png", "these are my notes");
    TempDataDir::write(dir.assets() + "/cut.png", TempDataDir::read(dir.assets() + "/opaque.png").substr(0, 40));
    std::filesystem::create_directories(dir.assets() + "/folder.png");
    const struct {
        const char* file;
        const char* why;
    } cases[] = {{"none.png", "no such file"},   {"folder.png", "not a file"},         {"notes.png", "not a picture"},
                 {"huge.png", "too large"},      {"cut.png", "cannot be decoded"},     {"opaque.png", "no alpha"}};
    for (const auto& c : cases) {
        std::string why;
        EXPECT_TRUE(eng::PixelMap::load(dir.assets() + "/" + c.file, &why).empty()) << c.file;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.file << ": " << why;
    }
}

} // namespace
