// Drawing through the offscreen renderer: images, Turkish labels and widget states land where
// their rects say, in their colours.
#include <SDL_ttf.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace eng;

namespace {

// Draws small scenes offscreen and reads single pixels back to check where shapes land, how large
// they are and in which colour. A test adds widgets, calls render() to step the engine and draw,
// and only then samples the result through expectColour(), isBackground() or inkIn(). Canvas and
// target have the same size, so a widget's rect can be used directly as pixel coordinates. Ink
// means whatever differs from this background colour, so the scenes must stay without a camera.
const Color kBackground = Color::hex(0xBFE8FF); // drawn when the scene has no camera

class RenderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // mkdtemp() replaces the six X's in place, so it needs a writable buffer with a closing
        // zero; the vector provides both.
        std::string pattern = (std::filesystem::temp_directory_path() / "numzo-render-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        // Taken after the call, when the buffer holds the name of the folder really created.
        dir = name.data();
        renderer = Renderer::offscreen(1080, 1920, 1080, 1920);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        renderer.reset();
        Fonts::closeAll(); // fonts are kept open for the whole run otherwise
        // With an error code remove_all() reports a failure instead of throwing, so a leftover
        // folder does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    /// Renders one frame and keeps it as a PNG in the temp folder.
    void render() {
        // The step comes before the drawing, so that widgets just added and fields just set are
        // taken in. A failed ASSERT below leaves only render(), not the test that called it.
        frames();
        engine.render(*renderer);
        const std::string shot = dir + "/shot.png";
        ASSERT_TRUE(renderer->saveScreenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
    }
    /// Renderers blend a little differently: a few steps per channel are allowed.
    static void expectColour(Color got, Color want, const char* where) {
        // Alpha is not compared.
        EXPECT_NEAR(got.r, want.r, 3) << where;
        EXPECT_NEAR(got.g, want.g, 3) << where;
        EXPECT_NEAR(got.b, want.b, 3) << where;
    }
    // Uses the same margin of 3 as expectColour(): the background's red is 191, so 188 to 194
    // passes. All three channels must match.
    static bool isBackground(Color c) {
        return std::abs(c.r - kBackground.r) <= 3 && std::abs(c.g - kBackground.g) <= 3 && std::abs(c.b - kBackground.b) <= 3;
    }
    // Counts the pixels that are not background, looking at every second one in both directions,
    // so the result is about a quarter of the real area. The right and bottom edges are left out.
    // A rect of 900 x 160 gives 450 x 80 = 36000 samples.
    int inkIn(const Rect& r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); x += 2)
                n += isBackground(renderer->pixelAt(x, y)) ? 0 : 1;
        return n;
    }

    std::string dir;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(RenderTest, ImagesAndATurkishLabelLandInTheirRects) {
    const Color red{230, 40, 40}, blue{30, 80, 220};
    box("Red", nullptr, {100, 100, 300, 200}, red);
    box("Blue", nullptr, {500, 100, 300, 200}, blue);
    auto& label = widget("Title", nullptr, {90, 600, 900, 160}).addComponent<Label>();
    label.text = "Çıkarma İşlem ğüşöç";
    label.fontSize = 80;
    label.color = Color::hex(0x27446E);
    render();

    expectColour(renderer->pixelAt(250, 200), red, "red image");
    // Five pixels inside the box's lower left corner at (100, 300), which a box drawn slightly too
    // small or shifted would miss.
    expectColour(renderer->pixelAt(105, 295), red, "red image corner");
    expectColour(renderer->pixelAt(650, 200), blue, "blue image");
    expectColour(renderer->pixelAt(450, 200), kBackground, "between the images");
    expectColour(renderer->pixelAt(540, 1500), kBackground, "empty canvas");
    EXPECT_GT(inkIn({90, 600, 900, 160}), 400) << "the label's letters";
    // The strip starts at y = 780, 20 below the label's bottom edge at 760, and not one sample in
    // it may be inked.
    EXPECT_EQ(inkIn({90, 780, 900, 60}), 0) << "nothing below the label";
}

TEST_F(RenderTest, ABoxTurnsWithItsObjectCounterClockwise) {
    const Color green{40, 170, 80};
    // A bar 600 long with its centre at (540, 600), turned 30 degrees counter-clockwise: its
    // right end rises and its left end sinks.
    box("Bar", nullptr, {240, 580, 600, 40}, green).setLocalRotation(30);
    render();

    expectColour(renderer->pixelAt(540, 600), green, "centre");
    // A point 250 from the centre along the turned bar: 250 * cos 30 is about 217 and 250 * sin 30
    // is 125. Canvas y grows downwards, so the raised end subtracts.
    expectColour(renderer->pixelAt(540 + 217, 600 - 125), green, "right end, raised");
    expectColour(renderer->pixelAt(540 - 217, 600 + 125), green, "left end, lowered");
    // 260 to the right of the centre, inside the bar had it not turned. Turned, the bar's middle
    // line passes 260 * sin 30 = 130 away, far more than its half thickness of 20.
    expectColour(renderer->pixelAt(800, 600), kBackground, "where the right end was");
    expectColour(renderer->pixelAt(280, 600), kBackground, "where the left end was");
}

TEST_F(RenderTest, DefaultFontHasEveryTurkishLetter) {
    TTF_Font* font = Fonts::get(Fonts::defaultFont(), 64);
    ASSERT_NE(font, nullptr);
    // The Turkish letters outside ASCII, in both cases; dotted capital I (U+0130) and dotless
    // small i (U+0131) are letters of their own. TTF_GlyphIsProvided32() returns 0 for a letter
    // the font lacks.
    for (Uint32 cp : {0xC7u, 0xE7u, 0x11Eu, 0x11Fu, 0x130u, 0x131u, 0xD6u, 0xF6u, 0x15Eu, 0x15Fu, 0xDCu, 0xFCu})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << cp;
}

TEST_F(RenderTest, ASymbolOfTheIconFontStandsCentredOnItsInkInItsColour) {
    const Color purple = Color::hex(0x8E6CEF);
    auto& icon = widget("Music", nullptr, {350, 350, 300, 300}).addComponent<Label>();
    // The note hangs below the line: 8 px off-centre at this size, were it placed by its line.
    icon.setStyle({.size = 240, .color = purple, .font = "FontAwesome", .centerInk = true});
    icon.text = "\xEF\x80\x81";
    render();
    // The ink's bounding box, from the pixels.
    int x0 = 10000, y0 = 10000, x1 = -1, y1 = -1;
    // Searches 100 pixels beyond the widget on each side, so ink that is off-centre or too large
    // is still measured in full.
    for (int y = 250; y < 750; y += 1)
        for (int x = 250; x < 750; ++x)
            if (!isBackground(renderer->pixelAt(x, y))) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    // x1 keeps its starting value of -1 when no pixel differs from the background.
    ASSERT_GE(x1, 0) << "the symbol is drawn from the second font";
    EXPECT_GT(y1 - y0, 150) << "a glyph of the size asked for";
    // The widget spans 350 to 650 in both directions, so its centre is 500.
    EXPECT_NEAR((x0 + x1) / 2.0, 500, 3);
    EXPECT_NEAR((y0 + y1) / 2.0, 500, 3) << "centred by its ink, not by the line";
    // Measured from the ink's own box, so a small shift of the symbol does not move the sample off
    // it.
    expectColour(renderer->pixelAt(x1 - 30, y0 + 20), purple, "the top of the note");
}

// Checks that inkSize, not the letter size, decides how large a symbol looks. For 150 pixels of
// ink the three need letter sizes of about 120 * 150 / 105 = 171, 165 and 149.
TEST_F(RenderTest, SymbolsSizedByTheirInkStandOneSizeWhateverTheirShape) {
    // Play, home and map: at the letter size 120 their ink is 105, 109 and 121 pixels on its larger side.
    const char* glyphs[] = {"\xEF\x81\x8B", "\xEF\x80\x95", "\xEF\x89\xB9"};
    for (int i = 0; i < 3; ++i) {
        auto& icon =
            widget("Icon" + std::to_string(i), nullptr, {100.0f + 300 * i, 300, 240, 240}).addComponent<Label>();
        icon.setStyle(
            {.size = 120, .color = Color::hex(0x8E6CEF), .font = "FontAwesome", .centerInk = true, .inkSize = 150});
        icon.text = glyphs[i];
    }
    render();
    for (int i = 0; i < 3; ++i) {
        int x0 = 10000, y0 = 10000, x1 = -1, y1 = -1;
        // Each search stays within its own widget: x 100..339, 400..639 and 700..939. The 60
        // pixels between widgets keep a neighbour's ink out.
        for (int y = 300; y < 540; ++y)
            for (int x = 100 + 300 * i; x < 340 + 300 * i; ++x)
                if (!isBackground(renderer->pixelAt(x, y))) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << glyphs[i];
        // Both bounds are inked pixels, hence the + 1: ink from 145 to 294 is 150 wide.
        EXPECT_NEAR(std::max(x1 - x0, y1 - y0) + 1, 150, 4) << "symbol " << i;
    }
}

TEST_F(RenderTest, ToggleAndSliderShowTheirState) {
    auto& on = widget("On", nullptr, {100, 300, 240, 130}).addComponent<Toggle>();
    // This call puts the knob at its end at once, without sliding, so the single frame of render()
    // already shows the final state.
    on.setIsOnWithoutNotify(true);
    widget("Off", nullptr, {500, 300, 240, 130}).addComponent<Toggle>();
    auto& slider = widget("Slider", nullptr, {100, 700, 800, 140}).addComponent<Slider>();
    slider.setValue(0.5f); // handle centre at x = 500
    render();

    // Wide margins instead of exact colours, so a small change of shade passes. Grey needs red
    // below 230 and white above 240, so no pixel can be both.
    auto green = [](Color c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    auto grey = [](Color c) { return std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 16 && c.r < 230; };
    auto white = [](Color c) { return c.r > 240 && c.g > 240 && c.b > 240; };
    // The switch is 130 high, so its middle is at y = 365. The track is sampled 50 from the end
    // away from the knob; the knob is sampled 65, half the height, from its own end: 340 - 65 =
    // 275, and 500 + 65 = 565 for the other switch.
    EXPECT_TRUE(green(renderer->pixelAt(150, 365))) << "track of the switch that is on";
    EXPECT_TRUE(white(renderer->pixelAt(275, 330))) << "its knob, at the right end";
    EXPECT_TRUE(grey(renderer->pixelAt(690, 365))) << "track of the switch that is off";
    EXPECT_TRUE(white(renderer->pixelAt(565, 330))) << "its knob, at the left end";

    // Both points lie on the slider's middle line, 700 + 70, well clear of the handle at x = 500.
    Color fill = renderer->pixelAt(300, 770), track = renderer->pixelAt(750, 770);
    EXPECT_GT(fill.b, fill.r + 80) << "filled part left of the handle";
    EXPECT_GT(track.r, 200) << "pale track right of the handle";
    EXPECT_TRUE(white(renderer->pixelAt(500, 770))) << "handle";
}

// A quarter of 400 is a strip 100 wide, x 100..200 when filled from the left, so x = 150 lies in
// its middle. The empty point lies in the strip at the opposite edge, which would be coloured if
// the direction were swapped.
TEST_F(RenderTest, PartFilledBoxesShowTheirShareFromTheChosenEdge) {
    const Color red{230, 40, 40};
    struct Case {
        const char* name;
        Image::Fill method;
        bool reversed;
        Vec2 filled, empty; // points in the box's quarter that is filled and the one that is not
    };
    // Each box is 400 x 400 and filled to a quarter.
    const Case cases[] = {
        {"left", Image::Fill::Horizontal, false, {150, 300}, {450, 300}},
        {"right", Image::Fill::Horizontal, true, {450, 300}, {150, 300}},
        {"bottom", Image::Fill::Vertical, false, {300, 450}, {300, 150}},
        {"top", Image::Fill::Vertical, true, {300, 150}, {300, 450}},
    };
    for (const Case& c : cases) {
        GameObject& o = box(c.name, nullptr, {100, 100, 400, 400}, red);
        Image& img = *o.getComponent<Image>();
        img.fillMethod = c.method;
        img.fillReversed = c.reversed;
        img.setFillAmount(0.25f);
        render();
        expectColour(renderer->pixelAt(static_cast<int>(c.filled.x), static_cast<int>(c.filled.y)), red, c.name);
        expectColour(renderer->pixelAt(static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)), kBackground, c.name);
        // The next box takes the same rect, so this one must be gone first, or its red would show
        // at the next empty point.
        engine.destroy(o);
        frames();
    }
}

TEST_F(RenderTest, NestedWidgetsAreDrawnWhereTheirOwnRectsSay) {
    // Three deep under a scaled parent, stretched and moved, and one under an object without a
    // rect (which places its children in the whole canvas).
    const Color grey{120, 120, 120}, blue{30, 80, 220}, red{230, 40, 40}, green{40, 170, 80};
    auto& outer = box("Outer", nullptr, {100, 100, 800, 800}, grey);
    outer.setLocalScale({0.75f, 0.75f});
    auto& middle = box("Middle", &outer, {200, 150, 400, 400}, blue);
    middle.setLocalPosition({40, -20});
    auto& inner = engine.createObject("Inner", &middle);
    inner.addComponent<RectTransform>().stretch(40, 60, 40, 60);
    inner.addComponent<Image>().color = red;
    auto& plain = engine.createObject("Plain", &inner);
    auto& loose = box("Loose", &plain, {800, 1500, 120, 120}, green);
    render();

    struct Case {
        GameObject* object;
        Color color;
        const char* name;
    };
    for (const Case& c : {Case{&outer, grey, "outer"}, Case{&middle, blue, "middle"}, Case{&inner, red, "inner"},
                          Case{&loose, green, "loose"}}) {
        const Rect r = c.object->getComponent<RectTransform>()->canvasRect();
        expectColour(renderer->pixelAt(static_cast<int>(r.x + 4), static_cast<int>(r.y + 4)), c.color, c.name);
        expectColour(renderer->pixelAt(static_cast<int>(r.x + r.w - 5), static_cast<int>(r.y + r.h - 5)), c.color, c.name);
    }
    expectColour(renderer->pixelAt(795, 1495), kBackground, "just outside the loose box");
}

} // namespace
