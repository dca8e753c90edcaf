// Slider, toggle and paged scroll view driven by pointer gestures through the engine's input.
#include <vector>

#include "engine/Time.h"
#include "engine/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace eng;

namespace {

// ---------------------------------------------------------------------------------- Slider

class SliderTest : public UiFixture {
protected:
    // Sets a range of 0 to 10, so a position t along the travel stands for the value 10 * t. The
    // listener keeps each notified value in order, which lets tests check how often the slider
    // reports as well as what.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& o = widget("Volume", nullptr, {100, 400, 800, 140});
        slider = &o.addComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->onValueChanged.addListener([this](float v) { seen.push_back(v); });
        frames();
    }
    /// Canvas x of the value `t` (0..1) along the handle's travel: the rect less half a handle each side.
    float xAt(float t) const { return 100 + 60 + t * (800 - 120); }

    Slider* slider = nullptr;
    std::vector<float> seen;
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointerAndMoveTheHandle) {
    // xAt(0.25) is 160 + 0.25 * 680 = 330: the travel runs from 160 to 840.
    tap({xAt(0.25f), 470});
    EXPECT_NEAR(slider->value(), 2.5f, 0.01f);
    // The press changes the value; the release at the same point must not report it again.
    ASSERT_EQ(seen.size(), 1u);

    // The pointer also drifts from y = 470 to 520, which must not affect a horizontal slider.
    drag({xAt(0.25f), 470}, {xAt(0.75f), 520}, 10);
    EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
    EXPECT_NEAR(seen.back(), 7.5f, 0.01f);
    Rect handle = rectOf(*slider->handle());
    EXPECT_NEAR(handle.center().x, xAt(0.75f), 0.5f);
    EXPECT_NEAR(handle.w, 120, 0.5f);
    // The fill runs from the slider's left edge to the handle's centre.
    Rect fill = rectOf(*slider->fill());
    // At three quarters the handle's centre is at 670, so the fill covers 100 to 670.
    EXPECT_NEAR(fill.x, 100, 0.5f);
    EXPECT_NEAR(fill.x + fill.w, xAt(0.75f), 0.5f);

    // The slider's rect ends at x = 900, so the pointer leaves it while dragging. The slider keeps
    // following and stops at its maximum.
    drag({xAt(0.75f), 470}, {1070, 470}, 5); // past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    drag({xAt(1), 470}, {5, 470}, 5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // At the minimum the centre rests at 160, not at the rect's edge of 100, so the handle stays
    // inside.
    EXPECT_NEAR(rectOf(*slider->handle()).center().x, xAt(0), 0.5f);
}

TEST_F(SliderTest, ValueIsClampedAndRoundedAndNotifiesOnlyOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float in, expected;
    };
    const Case cases[] = {
        {0, 10, false, 3.3f, 3.3f}, {0, 10, false, 12, 10},   {0, 10, false, -4, 0},
        {0, 10, true, 3.6f, 4},     {0, 10, true, 9.7f, 10},  {-80, 0, false, -45, -45},
        {-80, 0, true, -30.4f, -30}, {-80, 0, false, 5, 0},
    };
    // Range and rounding are set before the value, because setValue() works with the limits in
    // force at that moment.
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->setValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " <- " << c.in;
    }

    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = false;
    // Gives a known start without an event; the list is then cleared of what the cases above
    // reported.
    slider->setValueWithoutNotify(4);
    seen.clear();
    slider->setValue(4);
    EXPECT_TRUE(seen.empty()) << "same value again";
    slider->setValueWithoutNotify(6);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(slider->value(), 6);
    EXPECT_NEAR(slider->normalizedValue(), 0.6f, 1e-5f);
    slider->maxValue = 5; // narrowing the range re-clamps what is read
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->interactable = false;
    tap({xAt(0.5f), 470});
    drag({xAt(0.5f), 470}, {xAt(1), 470}, 4);
    // The slider still has its starting value, so neither the tap nor the drag got through.
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(seen.empty());
}

// Both the slider and the scroll view could claim this swipe. The slider must win: the pointer
// goes from x = 772 to 228, half a page, which would otherwise turn the page.
TEST_F(SliderTest, DragOnASliderInsideAScrollViewMovesTheSliderNotThePages) {
    GameObject& viewport = widget("Snap", nullptr, {0, 800, 1080, 600});
    auto& snap = viewport.addComponent<ScrollSnap>();
    GameObject& content = widget("Content", &viewport, {0, 0, 1080, 600});
    snap.content.reset(&content);
    // Pages need no size of their own; ScrollSnap lays them out to fill the viewport.
    GameObject& page0 = widget("Page0", &content, {});
    widget("Page1", &content, {});
    auto& inner = widget("Music", &page0, {100, 200, 800, 140}).addComponent<Slider>();
    inner.maxValue = 10;
    frames();

    // This slider has the same x and width as the fixture's, so xAt() fits it too. Its middle is
    // at y = 800 + 200 + 70 = 1070.
    drag({xAt(0.9f), 1070}, {xAt(0.1f), 1070}, 8); // a long leftward swipe on the slider
    // Half a second, longer than a page slide takes, so a page move started by mistake would be
    // seen.
    frames(30);
    EXPECT_NEAR(inner.value(), 1, 0.05f);
    EXPECT_EQ(snap.currentPage(), 0);
    EXPECT_FLOAT_EQ(rectOf(content).x, 0);
}

// ---------------------------------------------------------------------------------- Toggle

class ToggleTest : public UiFixture {
protected:
    // The switch covers x 400..640 and y 600..730; the tests tap its centre, (520, 665).
    void SetUp() override {
        UiFixture::SetUp();
        toggle = &widget("Swipe", nullptr, {400, 600, 240, 130}).addComponent<Toggle>();
        toggle->onValueChanged.addListener([this](bool on) { seen.push_back(on); });
        frames();
    }
    Toggle* toggle = nullptr;
    std::vector<bool> seen;
};

TEST_F(ToggleTest, TapFlipsNotifiesAndSlidesTheKnob) {
    tap({520, 665});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_LT(toggle->knobPosition(), 1) << "the knob slides rather than jumps";
    // Twenty frames are a third of a second, enough for the knob to arrive.
    frames(20);
    EXPECT_FLOAT_EQ(toggle->knobPosition(), 1);
    tap({520, 665});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // With the time scale at 0 scaled time stands still, so the knob can reach its end only by
    // unscaled time.
    engine.time().setTimeScale(0); // a paused game still shows the switch move
    tap({520, 665});
    frames(20);
    EXPECT_FLOAT_EQ(toggle->knobPosition(), 1);
}

TEST_F(ToggleTest, RestoringWithoutNotifySnapsAndSettingTheSameStateIsSilent) {
    // No frame runs between this call and the checks, so the knob must jump at once.
    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->knobPosition(), 1);
    toggle->setIsOn(true);
    EXPECT_TRUE(seen.empty());
    toggle->setIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
}

TEST_F(ToggleTest, MovedOffOrNotInteractableTapDoesNotFlip) {
    // The release at x = 900 is far past the switch's right edge at 640, which cancels the press.
    drag({520, 665}, {900, 665}, 4); // pressed, then slid off before release
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = false;
    tap({520, 665});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(seen.empty());
}

// ------------------------------------------------------------------------------ ScrollSnap

/// A 400-wide viewport at x = 100 with three pages, each holding a button in its middle.
class ScrollSnapTest : public UiFixture {
protected:
    static constexpr float kWidth = 400;

    void SetUp() override {
        UiFixture::SetUp();
        // Content and pages get empty rects because ScrollSnap sizes them in the step at the end.
        // Each 200 x 200 button sits at (100, 150) in a 400 x 500 page, so its centre falls on
        // middle(), the canvas point (300, 550), when its page is shown.
        viewport = &widget("Snap", nullptr, {100, 300, kWidth, 500});
        snap = &viewport->addComponent<ScrollSnap>();
        content = &widget("Content", viewport, {});
        snap->content.reset(content);
        for (int i = 0; i < 3; ++i) addPage();
        // Tests expect exact lists of pages, so the first layout on page 0 must not send an event.
        snap->onPageChanged.addListener([this](int p) { pagesSeen.push_back(p); });
        frames();
    }
    void addPage() {
        // Read before the page is added, so the count equals the new page's index. The button's
        // listener copies it and reports its own page.
        int i = content->childCount();
        GameObject& page = widget("Page" + std::to_string(i), content, {});
        GameObject& b = box("Button" + std::to_string(i), &page, {100, 150, 200, 200});
        b.addComponent<Button>().addListener([this, i] { clicks.push_back(i); });
    }
    // 0 on the first page and 400 less for each further one: page 2 stands at -800.
    float contentX() const { return content->getComponent<RectTransform>()->anchoredPosition.x; }
    /// Canvas point of the middle of the viewport (over the shown page's button).
    static Vec2 middle() { return {100 + kWidth / 2, 550}; }

    GameObject* viewport = nullptr;
    GameObject* content = nullptr;
    ScrollSnap* snap = nullptr;
    std::vector<int> clicks;
    std::vector<int> pagesSeen;
};

TEST_F(ScrollSnapTest, PagesAreLaidOutSideBySideIncludingOnesAddedLater) {
    EXPECT_EQ(snap->pageCount(), 3);
    // Added after the first layout; the step that follows must place it at 100 + 3 * 400 = 1300.
    addPage();
    frames();
    EXPECT_EQ(snap->pageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        Rect r = rectOf(*content->child(i));
        EXPECT_FLOAT_EQ(r.x, 100 + i * kWidth) << "page " << i;
        EXPECT_FLOAT_EQ(r.w, kWidth);
        EXPECT_FLOAT_EQ(r.h, 500);
    }
    EXPECT_NE(viewport->getComponent<Mask>(), nullptr) << "the viewport clips its pages";
}

TEST_F(ScrollSnapTest, ChangePageEasesOutInUnscaledTimeAndEndsOnThePage) {
    engine.time().setTimeScale(0); // the menus scroll while the game is paused
    snap->changePage(2);
    // The page number and its event come at once, while the content is still on its way.
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_EQ(pagesSeen, (std::vector<int>{2}));
    frames(9); // 0.15 s, half the slide
    EXPECT_LT(contentX(), -0.5f * 2 * kWidth) << "ease-out covers more than half the way in half the time";
    EXPECT_GT(contentX(), -2 * kWidth);
    // Together with the nine before that makes 19 frames, about 0.32 s, just past the full slide
    // of 0.3 s.
    frames(10);
    EXPECT_FLOAT_EQ(contentX(), -2 * kWidth);
    EXPECT_FALSE(snap->isMoving());

    // Page 2 is already current, so this sends no event, and the list at the end holds only 2 and
    // 0.
    snap->changePage(99);
    EXPECT_EQ(snap->currentPage(), 2) << "clamped to the last page";
    snap->changePage(-5);
    frames(20);
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_FLOAT_EQ(contentX(), 0);
    EXPECT_EQ(pagesSeen, (std::vector<int>{2, 0}));
}

TEST_F(ScrollSnapTest, JumpToPageMovesAtOnce) {
    snap->jumpToPage(1);
    // Checked without a frame in between: both the position and the resulting rects must be up to
    // date when the call returns.
    EXPECT_FLOAT_EQ(contentX(), -kWidth);
    EXPECT_FLOAT_EQ(rectOf(*content->child(1)).x, 100);
    EXPECT_EQ(pagesSeen, (std::vector<int>{1}));
}

TEST_F(ScrollSnapTest, ReleaseSnapsByDistanceOrFlickElseBack) {
    struct Case {
        const char* what;
        int start;
        float dx;
        int moves;
        int expected;
    };
    // A page is 400 wide. Moving 40 in 40 frames is 60 pixels a second and slides back; the same
    // 40 in 2 frames is 1200 a second and turns the page. A drag of 700 covers 1.75 pages and
    // lands on the second one along. Drags beyond the first or last page return to it.
    const Case cases[] = {
        {"a quarter page to the left", 0, -100, 20, 1},
        {"a tenth of a page, slowly", 0, -40, 40, 0},
        {"a tenth of a page, flicked", 0, -40, 2, 1},
        {"to the right on the first page", 0, 150, 20, 0},
        {"a quarter page to the right", 1, 100, 20, 0},
        {"past the last page", 2, -300, 20, 2},
        {"well over one page at once", 0, -700, 30, 2},
    };
    for (const Case& c : cases) {
        // Puts the pages at rest on a known page, so the cases do not depend on each other.
        snap->jumpToPage(c.start);
        clicks.clear();
        Vec2 from = middle();
        drag(from, {from.x + c.dx, from.y}, c.moves);
        // Leaves half a second for the slide after the release, so the content has to be exactly
        // on its page.
        frames(30);
        EXPECT_EQ(snap->currentPage(), c.expected) << c.what;
        EXPECT_FLOAT_EQ(contentX(), -c.expected * kWidth) << c.what;
        // Each drag starts on the shown page's button, so the swipe has to take the press away
        // from it.
        EXPECT_TRUE(clicks.empty()) << c.what << ": a swipe is not a click";
    }
}

TEST_F(ScrollSnapTest, FingerMovesThePagesWhileDragging) {
    engine.input().pushPointerDown(middle());
    frames();
    engine.input().pushPointerMove({middle().x - 60, middle().y});
    frames();
    // Within the range of pages the content follows the finger one to one.
    EXPECT_FLOAT_EQ(contentX(), -60);
    EXPECT_TRUE(snap->isMoving());
    engine.input().pushPointerMove({middle().x + 40, middle().y}); // past the first page: held back
    frames();
    // The finger is now 40 to the right of where it pressed; the content gives way by only a part
    // of that.
    EXPECT_GT(contentX(), 0);
    EXPECT_LT(contentX(), 40);
    engine.input().pushPointerUp({middle().x + 40, middle().y});
    frames(30);
    EXPECT_FLOAT_EQ(contentX(), 0);
}

TEST_F(ScrollSnapTest, AWobblyPressIsATapOfTheButtonOnTheShownPage) {
    const struct {
        const char* what;
        Vec2 move;
    } cases[] = {
        {"a few pixels", {-6, 4}},
        {"15 px down", {0, 15}},
        {"15 px to the side", {15, 0}},
        {"25 px up and to the side", {-18, -17}},
        {"55 px down, off the button", {0, 55}},
        {"40 px up", {0, -40}},
    };
    for (const auto& c : cases) {
        snap->jumpToPage(1);
        clicks.clear();
        // Pressed near the button's lower edge, so the longer moves leave it.
        const Vec2 from{middle().x, middle().y + 80};
        drag(from, from + c.move, 4);
        frames(30);
        EXPECT_EQ(clicks, (std::vector<int>{1})) << c.what;
        EXPECT_EQ(snap->currentPage(), 1) << c.what;
    }
    snap->jumpToPage(2);
    clicks.clear();
    tap(middle());
    EXPECT_EQ(clicks, (std::vector<int>{2}));
}

TEST_F(ScrollSnapTest, APressThatMovesFarOrSwipesIsNoTap) {
    const struct {
        const char* what;
        Vec2 move;
        int page;
    } cases[] = {
        {"a swipe to the next page", {-120, 10}, 2},
        {"a swipe back", {120, -10}, 0},
        {"90 px down and off the button", {0, 90}, 1},
    };
    for (const auto& c : cases) {
        snap->jumpToPage(1);
        clicks.clear();
        const Vec2 from{middle().x, middle().y + 80};
        drag(from, from + c.move, 6);
        frames(30);
        EXPECT_TRUE(clicks.empty()) << c.what;
        EXPECT_EQ(snap->currentPage(), c.page) << c.what;
    }
}

TEST_F(ScrollSnapTest, DotsShowOnePerPageWithTheCurrentOneLarger) {
    // A field, not a call: the dots appear during the next step.
    snap->showDots = true;
    frames();
    GameObject* dots = viewport->findChild("Dots");
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->siblingIndex(), viewport->childCount() - 1) << "drawn over the pages";
    auto activeDots = [&] {
        int n = 0;
        // Counts active children instead of all of them, so a hidden dot would not pass for a
        // page.
        for (auto& d : dots->children()) n += d->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(activeDots(), 3);
    snap->changePage(1);
    // Added while the slide to page 1 is running; the 20 frames cover both the new dot and the
    // rest of the slide.
    addPage();
    frames(20);
    EXPECT_EQ(activeDots(), 4);
    EXPECT_GT(rectOf(*dots->child(1)).w, rectOf(*dots->child(0)).w);
    tap(middle()); // dots take no hits of their own
    // The click must reach the button of page 1, now in the middle, although the dots are drawn
    // over the pages.
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

} // namespace
