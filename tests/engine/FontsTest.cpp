// Fonts: a packaged font that is missing or cannot be read gives way to an installed one, with
// one log line naming the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/render/Fonts.h"
#include "storage/TempDataDir.h"

namespace {

struct FontCase {
    const char* name;
    /// What stands at the packaged font's place ("" for nothing).
    const char* contents;
    const char* logged;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontFallbackTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontFallbackTest, AnotherFontTakesOverAndTheFileIsNamedOnce) {
    TempDataDir dir;
    const std::string packaged = dir.assets() + "/fonts/" + eng::Fonts::defaultFont() + ".ttf";
    if (*GetParam().contents) {
        std::filesystem::create_directories(dir.assets() + "/fonts");
        TempDataDir::write(packaged, GetParam().contents);
    }
    eng::Fonts::closeAll();
    eng::LogCapture log;

    EXPECT_NE(eng::Fonts::get(eng::Fonts::defaultFont(), 31), nullptr) << "text is still drawn";
    EXPECT_NE(eng::Fonts::get(eng::Fonts::defaultFont(), 47, true), nullptr);
    int naming = 0;
    for (const auto& line : log.lines())
        if (line.text.find(packaged) != std::string::npos) {
            ++naming;
            EXPECT_NE(line.text.find(GetParam().logged), std::string::npos) << line.text;
        }
    EXPECT_EQ(naming, 1);
    eng::Fonts::closeAll();
}

INSTANTIATE_TEST_SUITE_P(Packaged, FontFallbackTest,
                         ::testing::Values(FontCase{"Missing", "", "not found"},
                                           FontCase{"Corrupt", "this is no TrueType font", "cannot be read"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
