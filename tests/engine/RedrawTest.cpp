// Frames that look like the last one are not drawn again, whatever changed them (setters or
// fields written directly); and drawing only the changed area gives the frame a whole drawing
// gives.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/UiFixture.h"
#include "engine/render/Fonts.h"
#include "engine/render/PixelSnap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

using namespace eng;

namespace {

// Builds one small scene, changes it step by step and asks the renderer after each step whether it
// drew. draw() steps the engine, renders and reports frameChanged(); sameAsWholeDrawing() then
// renders the same scene with a new renderer and compares the two screenshots byte by byte. The
// tests run their changes on top of each other, so a case starts from the scene the cases before
// it left.
class RedrawTest : public UiFixture {
protected:
    // The base SetUp() comes first, since box() and widget() hang their objects on the canvas it
    // finds.
    void SetUp() override {
        UiFixture::SetUp();
        // The first pair of sizes is a quarter of the second in each direction.
        // sameAsWholeDrawing() has to use the same four numbers, or its image could not match this
        // one.
        renderer = Renderer::offscreen(270, 480, 1080, 1920);
        ASSERT_NE(renderer, nullptr);
        back = &box("Back", nullptr, {40, 40, 1000, 1200}, Color::hex(0x3366CC));
        Image& card = *back->getComponent<Image>();
        card.setStyle({.color = Color::hex(0xFFEEAA), .bottom = Color::hex(0xFF9933), .radius = 60, .outline = 8,
                       .shadow = 12});
        // Lies inside Back, and its alpha of 180 lets Back show through, so redrawing this area
        // has to include what is underneath. Coin overlaps it too, at x 600..700 and y 300..500.
        front = &box("Front", nullptr, {300, 300, 400, 300}, Color{200, 40, 40, 180});
        front->getComponent<Image>()->cornerRadius = 40;
        coin = &widget("Coin", nullptr, {600, 200, 300, 300});
        coin->addComponent<Image>().sprite = "Sprites/coin";
        GameObject& t = widget("Title", nullptr, {100, 1400, 880, 200});
        title = &t.addComponent<Label>();
        title->text = "Merhaba";
        title->fontSize = 120;
        // Steps the engine without rendering, so the renderer has drawn nothing yet when a test
        // begins.
        frames();
    }
    void TearDown() override {
        renderer.reset();
        Fonts::closeAll();
    }
    /// Draws a frame; true when it was drawn into the target.
    bool draw() {
        frames();
        engine.render(*renderer);
        return renderer->frameChanged();
    }
    /// The pixels of what `r` shows.
    static std::string pixels(Renderer& r) {
        // The process id keeps test programs running side by side from overwriting each other's
        // picture.
        const std::string file =
            (std::filesystem::temp_directory_path() / ("numzo-redraw-" + std::to_string(getpid()) + ".png")).string();
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function returning a string.
        EXPECT_TRUE(r.saveScreenshot(file));
        SDL_Surface* s = IMG_Load(file.c_str());
        std::filesystem::remove(file);
        if (!s) return {};
        // Copies whole rows, pitch bytes each, because the surface's pixels are gone once it is
        // freed.
        std::string bytes(static_cast<const char*>(s->pixels), static_cast<std::size_t>(s->pitch) * s->h);
        SDL_FreeSurface(s);
        return bytes;
    }
    /// Whether the frame drawn so far equals the same frame drawn whole by a fresh renderer.
    bool sameAsWholeDrawing() {
        // A new renderer has no earlier frame to build on. The engine is not stepped in between,
        // so both renderers show the same state.
        auto fresh = Renderer::offscreen(270, 480, 1080, 1920);
        engine.render(*fresh);
        return pixels(*renderer) == pixels(*fresh);
    }

    std::unique_ptr<Renderer> renderer;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    GameObject* coin = nullptr;
    Label* title = nullptr;
};

TEST_F(RedrawTest, AStillFrameIsNotDrawnAgainAndEveryVisibleChangeIs) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // Hiding Front comes last, because the colour, move and fill cases need it visible.
    const Case cases[] = {
        {"a colour written directly", [&] { front->getComponent<Image>()->color = Color{20, 160, 60, 255}; }},
        {"a label's text", [&] { title->text = "Merhaba!"; }},
        {"a move", [&] { front->getComponent<RectTransform>()->setTopLeft(320, 300, 400, 300); }},
        {"a picture turned", [&] { coin->setRotation(10); }},
        {"a fill amount", [&] {
             // Front stands at x 320..720 after the earlier move, so half a horizontal fill leaves
             // 320..520 showing.
             Image* i = front->getComponent<Image>();
             i->fillMethod = Image::Fill::Horizontal;
             i->setFillAmount(0.5f);
         }},
        {"a canvas group's alpha", [&] { back->addComponent<CanvasGroup>().alpha = 0.5f; }},
        {"an object hidden", [&] { front->setActive(false); }},
    };
    ASSERT_TRUE(draw()) << "the first frame";
    for (const Case& c : cases) {
        const unsigned drawn = renderer->framesDrawn();
        // draw() steps the engine here as well, so passing time alone must not count as a change.
        EXPECT_FALSE(draw()) << "nothing changed before " << c.change;
        EXPECT_EQ(renderer->framesDrawn(), drawn);
        c.apply();
        EXPECT_TRUE(draw()) << c.change;
    }
}

TEST_F(RedrawTest, DrawingOnlyTheChangedAreaGivesTheWholeFrame) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a box moved within the card (drawn from the card up)",
         [&] { front->getComponent<RectTransform>()->setTopLeft(340, 380, 400, 300); }},
        {"a box moved where the card is clipped away (half filled)", [&] {
             Image* card = back->getComponent<Image>();
             card->fillMethod = Image::Fill::Horizontal;
             card->setFillAmount(0.5f);
             ASSERT_TRUE(draw());
             front->getComponent<RectTransform>()->setTopLeft(640, 420, 300, 200);
         }},
        {"a box moved over the card's edge", [&] { front->getComponent<RectTransform>()->setTopLeft(700, 900, 400, 300); }},
        {"a colour under a label", [&] { back->getComponent<Image>()->colorBottom = Color::hex(0x33AA55); }},
        {"a text", [&] { title->text = "Güle güle"; }},
        {"a picture turned", [&] { coin->setRotation(30); }},
        {"a picture grown", [&] { coin->getComponent<RectTransform>()->setTopLeft(560, 160, 380, 380); }},
        {"the order of two widgets", [&] { back->setSiblingIndex(1); }},
        {"a box gone", [&] { front->setActive(false); }},
    };
    ASSERT_TRUE(draw());
    for (const Case& c : cases) {
        c.apply();
        ASSERT_TRUE(draw()) << c.change;
        EXPECT_TRUE(sameAsWholeDrawing()) << c.change;
    }
}

TEST_F(RedrawTest, SmallChangesFarApartAreDrawnAsSmallAreasOfTheirOwn) {
    GameObject& bar = box("Bar", nullptr, {100, 1700, 600, 40}, Color::hex(0x55BB77));
    Image& fill = *bar.getComponent<Image>();
    fill.cornerRadius = 20;
    fill.fillMethod = Image::Fill::Horizontal;
    GameObject& dot = box("Dot", nullptr, {900, 60, 60, 60}, Color::hex(0x222222));
    ASSERT_TRUE(draw());
    const long long screen = 270LL * 480;
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"a bar filling up (its clip changes)", [&] { fill.setFillAmount(0.6f); }, 1},
        {"the bar and a dot at the far corner", [&] {
             fill.setFillAmount(0.3f);
             dot.getComponent<RectTransform>()->setTopLeft(910, 60, 60, 60);
         }, 2},
    };
    for (const Case& c : cases) {
        c.apply();
        ASSERT_TRUE(draw()) << c.change;
        EXPECT_EQ(renderer->lastDrawnArea().boxes().size(), c.boxes) << c.change;
        EXPECT_LT(renderer->lastDrawnArea().area() * 10, screen) << c.change;
        EXPECT_TRUE(sameAsWholeDrawing()) << c.change;
    }
}

TEST_F(RedrawTest, ChangesNothingCanSeeDrawNothing) {
    GameObject& veil = box("Veil", nullptr, {0, 0, 1080, 1920}, Color{0, 0, 0, 0});
    veil.setActive(false);
    ASSERT_TRUE(draw());
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a veil at alpha 0 over the screen", [&] { veil.setActive(true); }},
        {"that veil moved", [&] { veil.getComponent<RectTransform>()->setTopLeft(10, 0, 1080, 1920); }},
        // A target pixel is four canvas pixels here: these changes land on the same pixels.
        {"a box moved by less than a pixel", [&] { front->getComponent<RectTransform>()->setTopLeft(301, 300, 400, 300); }},
        {"a rounded card grown by less than a pixel", [&] {
             back->getComponent<RectTransform>()->setTopLeft(40, 40, 1001, 1201);
         }},
        {"a picture moved by less than a pixel", [&] {
             coin->getComponent<RectTransform>()->setTopLeft(601, 201, 300, 300);
         }},
        {"a picture moved once faded out wholly", [&] {
             coin->getComponent<Image>()->color = Color{255, 255, 255, 0};
             ASSERT_TRUE(draw()) << "the coin goes";
             coin->getComponent<RectTransform>()->setTopLeft(500, 200, 300, 300);
         }},
    };
    for (const Case& c : cases) {
        c.apply();
        const unsigned drawn = renderer->framesDrawn();
        EXPECT_FALSE(draw()) << c.change;
        EXPECT_EQ(renderer->framesDrawn(), drawn) << c.change;
    }
}

TEST_F(RedrawTest, APictureOrTextNotShownForAWhileIsFreedWithoutDrawingAndReadAgainWhenItShows) {
    ASSERT_TRUE(draw());
    ASSERT_EQ(renderer->picturesHeld(), 1u);
    coin->setActive(false);
    title->gameObject().setActive(false);
    ASSERT_TRUE(draw());
    const unsigned drawn = renderer->framesDrawn();
    // Long enough for texts too (they are kept four seconds).
    for (unsigned i = 0; i < 5 * 60; ++i) draw();
    EXPECT_EQ(renderer->picturesHeld(), 0u);
    EXPECT_EQ(renderer->framesDrawn(), drawn) << "freeing what no longer shows changes no pixel";
    coin->setActive(true);
    title->gameObject().setActive(true);
    ASSERT_TRUE(draw());
    EXPECT_EQ(renderer->picturesHeld(), 1u);
    EXPECT_TRUE(sameAsWholeDrawing());
}

TEST_F(RedrawTest, ATextOnScreenIsKeptHoweverLongItStaysStill) {
    ASSERT_TRUE(draw());
    const unsigned drawn = renderer->framesDrawn();
    for (unsigned i = 0; i < 10 * 60; ++i) draw();
    EXPECT_EQ(renderer->framesDrawn(), drawn) << "the title's text was made again and the frame drawn whole";
}

TEST_F(RedrawTest, ANewScreenFreesWhatOnlyTheLastOneDrewOnceItHasShown) {
    ASSERT_TRUE(draw());
    ASSERT_EQ(renderer->picturesHeld(), 1u);
    ASSERT_EQ(renderer->textsHeld(), 1u);
    // The next screen: other texts and no coin.
    for (GameObject* o : {back, front, coin, &title->gameObject()}) o->setActive(false);
    GameObject& next = widget("Next", nullptr, {100, 600, 880, 200});
    next.addComponent<Label>().text = "Yeni";
    widget("Other", nullptr, {100, 900, 880, 200}).addComponent<Label>().text = "Sayfa";
    ASSERT_TRUE(draw());
    const unsigned drawn = renderer->framesDrawn();
    for (unsigned i = 0; i < Renderer::kNewScreenFrames + 1; ++i) EXPECT_FALSE(draw());
    EXPECT_EQ(renderer->picturesHeld(), 0u);
    EXPECT_EQ(renderer->textsHeld(), 2u) << "the last screen's title stays no longer";
    EXPECT_EQ(renderer->framesDrawn(), drawn) << "freeing what no frame shows draws nothing again";

    // A label hidden on a screen that stays is kept, and shows again as it was.
    next.setActive(false);
    for (unsigned i = 0; i < Renderer::kNewScreenFrames + 1; ++i) draw();
    EXPECT_EQ(renderer->textsHeld(), 2u);
    next.setActive(true);
    ASSERT_TRUE(draw());
    EXPECT_TRUE(sameAsWholeDrawing());
}

TEST_F(RedrawTest, PicturesAreKeptAtTheSizeTheTargetNeedsAndReadAgainWhenItGrows) {
    // A canvas pixel is a quarter of a target pixel: the coin (256 x 256) is kept at 64 x 64.
    const Renderer::Picture* p = &renderer->picture("Sprites/coin");
    EXPECT_EQ(p->width, 256);
    EXPECT_EQ(p->keptW, 64);
    EXPECT_EQ(p->keptH, 64);
    ASSERT_TRUE(draw());
    EXPECT_TRUE(sameAsWholeDrawing());

    renderer->resize(540, 960);
    p = &renderer->picture("Sprites/coin");
    EXPECT_EQ(p->keptW, 128) << "the window grew: the coin is read again, larger";
    renderer->resize(1080, 1920);
    p = &renderer->picture("Sprites/coin");
    EXPECT_EQ(p->width, 256);
    EXPECT_EQ(p->keptW, 0) << "a canvas pixel is a target pixel now: the coin is kept whole";
}

TEST_F(RedrawTest, TurnedPicturesFromTheirCopiesLookAsTurnedWhileDrawing) {
    // A size drawn once is turned while drawing; drawn again, it comes from a copy.
    GameObject& bubble = widget("Bubble", nullptr, {150, 1300, 220, 220});
    bubble.addComponent<Image>().sprite = "Sprites/ball";
    bubble.addComponent<CanvasGroup>().alpha = 0.7f;
    struct Case {
        const char* what;
        float angle;
        float side; // a new size each time, first drawn turned while drawing
    };
    const Case cases[] = {{"a small turn", 3, 300}, {"a steep turn", 137.4f, 260}, {"turned back", -30, 340}};
    for (const Case& c : cases) {
        coin->getComponent<RectTransform>()->setTopLeft(600, 200, c.side, c.side);
        coin->setRotation(c.angle);
        bubble.setRotation(-c.angle);
        renderer->invalidate();
        ASSERT_TRUE(draw()) << c.what;
        const std::string turnedWhileDrawing = pixels(*renderer);
        renderer->invalidate();
        ASSERT_TRUE(draw()) << c.what;
        EXPECT_TRUE(pixels(*renderer) == turnedWhileDrawing) << c.what;
    }
}

TEST_F(RedrawTest, TheTextOfALabelShownAllAlongIsKeptAndNeverMadeAgain) {
    ASSERT_TRUE(draw());
    const unsigned generation = renderer->generation();
    for (unsigned i = 0; i < 2 * Renderer::kPictureKeepFrames + 120; ++i) EXPECT_FALSE(draw());
    EXPECT_EQ(renderer->generation(), generation) << "no text picture was freed";

    title->text = "Güle güle";
    ASSERT_TRUE(draw());
    for (unsigned i = 0; i < 2 * Renderer::kPictureKeepFrames + 120; ++i) draw();
    EXPECT_NE(renderer->generation(), generation) << "the old text went";
    title->text = "Merhaba";
    ASSERT_TRUE(draw());
    EXPECT_TRUE(sameAsWholeDrawing());
}

TEST_F(RedrawTest, ATargetThatLostItsPixelsIsDrawnAgain) {
    ASSERT_TRUE(draw());
    EXPECT_FALSE(draw());
    // The scene stays the same here, so only invalidate() can be the reason for the next drawing.
    renderer->invalidate();
    EXPECT_TRUE(draw());
}

TEST_F(RedrawTest, MovesAndSizesThatStayOnTheSamePixelsDrawNothing) {
    // Here a target pixel is four canvas pixels.
    ASSERT_TRUE(draw());
    GameObject& turned = widget("Turned", nullptr, {150, 1250, 200, 200});
    turned.addComponent<Image>().sprite = "Sprites/coin";
    turned.setRotation(30);
    ASSERT_TRUE(draw());
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a picture moved by a quarter of a pixel", [&] { coin->getComponent<RectTransform>()->setTopLeft(601, 200.5f, 300, 300); }},
        {"its size off in its last bits", [&] { coin->getComponent<RectTransform>()->setTopLeft(601, 200.5f, 299.99997f, 300.00003f); }},
        {"a turned picture moved and its size off", [&] { turned.getComponent<RectTransform>()->setTopLeft(151.5f, 1250.7f, 199.99998f, 200); }},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_FALSE(draw()) << c.change;
    }
    coin->getComponent<RectTransform>()->setTopLeft(604, 200, 300, 300);
    EXPECT_TRUE(draw()) << "a whole pixel on";
    EXPECT_TRUE(sameAsWholeDrawing());
}

TEST_F(RedrawTest, PicturesPutOnTheirPixelsShowWhatTheyShowWhereTheyWere) {
    struct Case {
        const char* what;
        Rect dst;
        float angle;
        bool flipX;
    };
    const Case cases[] = {
        {"upright", {601.3f, 203.9f, 299.7f, 301.2f}, 0, false},
        {"partly off the left edge", {-37.6f, 10.2f, 150.5f, 150.5f}, 0, false},
        {"mirrored", {80.9f, 900.1f, 222.5f, 180}, 0, true},
        {"turned", {400.5f, 1200.7f, 260, 180.25f}, 33, false},
    };
    for (const Case& c : cases) {
        std::string shown[2];
        for (int snapped = 0; snapped < 2; ++snapped) {
            auto r = Renderer::offscreen(270, 480, 1080, 1920);
            const Rect dst = snapped ? PixelSnap::picture(*r, c.dst, c.angle == 0 && !c.flipX) : c.dst;
            for (int frame = 0; frame < 2; ++frame) { // the second turned one from its copy
                r->invalidate();
                r->beginFrame(Color{0, 0, 0, 255}, Color{255, 255, 255, 255});
                r->drawPicture(r->picture("Sprites/coin"), dst, Color{255, 255, 255, 255}, c.angle, c.flipX);
                r->endFrame();
            }
            shown[snapped] = pixels(*r);
        }
        EXPECT_TRUE(shown[0] == shown[1]) << c.what;
    }
}

} // namespace
