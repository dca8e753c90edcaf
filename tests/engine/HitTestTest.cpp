// The UI hit test: the topmost widget first, canvas groups that let hits through, masks that clip,
// and what that means for taps on buttons of a paged scroll view.
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollSnap.h"

using namespace eng;

namespace {

// Checks which widget a point on the screen reaches, and which button a tap there clicks. Each
// test builds a small widget tree at known pixel positions, runs frames so that it is laid out,
// then either asks the event system directly through hitName or sends pointer input and reads the
// order of clicks from a list. Child rectangles are relative to their parent, so expected
// positions are sums of offsets. A click list is held by reference in the button listeners and
// must outlive the last tap.
class HitTestTest : public UiFixture {
protected:
    std::string hitName(Vec2 p) {
        GameObject* o = engine.events().raycast(p);
        return o ? o->name : "(none)";
    }
    Button& button(GameObject& o, std::vector<std::string>& log) {
        auto& b = o.addComponent<Button>();
        b.addListener([&log, name = o.name] { log.push_back(name); });
        return b;
    }
};

TEST_F(HitTestTest, TopmostWidgetIsTheOneDrawnLast) {
    GameObject& back = box("Back", nullptr, {100, 100, 600, 600});
    box("Child", &back, {50, 50, 200, 200});
    box("Front", nullptr, {400, 400, 400, 400});
    // Covers the whole screen and would be hit nearly everywhere if inactive objects counted.
    box("Hidden", nullptr, {0, 0, 1080, 1920}).setActive(false);
    // Lies over the top 100 pixels of Front. The point (790, 450) is inside both and must still
    // give Front, so plain text does not catch hits.
    auto& label = widget("Caption", nullptr, {400, 400, 400, 100}).addComponent<Label>();
    label.text = "Merhaba";
    // A canvas made later but sorted below the first one.
    GameObject& under = engine.createObject("Under");
    under.addComponent<RectTransform>();
    under.addComponent<Canvas>().sortingOrder = -1;
    box("UnderBox", &under, {0, 0, 1080, 300});
    frames();

    struct Case {
        Vec2 at;
        const char* expected;
    };
    // Child starts at 100 + 50 = 150, so (150, 150) is its very corner and counts as inside. At
    // (650, 650) Back and Front overlap and the later one wins. UnderBox is hit only where nothing
    // of the upper canvas lies, as at (50, 250).
    const Case cases[] = {
        {{200, 200}, "Child"},     {{120, 120}, "Back"},      {{500, 500}, "Front"},
        {{790, 450}, "Front"},     {{50, 250}, "UnderBox"},   {{150, 150}, "Child"},
        {{900, 900}, "(none)"},    {{650, 650}, "Front"},
    };
    for (const Case& c : cases) EXPECT_EQ(hitName(c.at), c.expected) << c.at.x << "," << c.at.y;

    std::vector<std::string> all;
    for (GameObject* o : engine.events().raycastAll({200, 200})) all.push_back(o->name);
    // The full list runs from front to back and goes on into the lower canvas after the upper one.
    EXPECT_EQ(all, (std::vector<std::string>{"Child", "Back", "UnderBox"}));
}

TEST_F(HitTestTest, CanvasGroupThatDoesNotBlockRaycastsLetsTapsThrough) {
    std::vector<std::string> clicks;
    button(box("Below", nullptr, {300, 300, 300, 300}), clicks);
    // The panel is made after Below and spans the screen, so its button covers the other one
    // exactly.
    GameObject& panel = widget("Panel", nullptr, {0, 0, 1080, 1920});
    auto& group = panel.addComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    button(box("Above", &panel, {300, 300, 300, 300}), clicks);
    frames();

    EXPECT_EQ(hitName({450, 450}), "Below");
    tap({450, 450});
    // Group flags count from the next hit test on, with no frame needed in between.
    group.blocksRaycasts = true;
    EXPECT_EQ(hitName({450, 450}), "Above");
    tap({450, 450});
    // A group that is not interactable lets hits through too, even though blocksRaycasts is still
    // true.
    group.interactable = false;
    EXPECT_EQ(hitName({450, 450}), "Below");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Above"}));
}

TEST_F(HitTestTest, AButtonClicksOnlyFromAPressThatBeganWhileItTookPresses) {
    std::vector<std::string> clicks;
    Button& b = button(box("Answer", nullptr, {300, 300, 300, 300}), clicks);
    frames();
    b.interactable = false;
    engine.input().pushPointerDown({450, 450});
    // The press has to be handled while the button is off. Sent together with the release, it
    // would meet a button that is already on.
    frames();
    b.interactable = true; // the next question shows while the finger is still down
    engine.input().pushPointerUp({450, 450});
    frames();
    EXPECT_TRUE(clicks.empty()) << "a press begun before it took presses";
    // A full press and release works again, so the refused press leaves nothing behind.
    tap({450, 450});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Answer"}));
}

TEST_F(HitTestTest, MaskClipsTheHitsOfItsDescendants) {
    GameObject& window = widget("Window", nullptr, {100, 100, 300, 300});
    window.addComponent<Mask>();
    // Spans x 300 to 600 on the screen, while the window ends at 400. The point at 350 is inside
    // both, the one at 500 only in the part cut away.
    box("Wide", &window, {200, 0, 300, 100}); // sticks out to x = 600
    frames();
    EXPECT_EQ(hitName({350, 150}), "Wide");
    EXPECT_EQ(hitName({500, 150}), "(none)");
}

TEST_F(HitTestTest, OnlyTheButtonOfTheShownPageCanBeTapped) {
    std::vector<std::string> clicks;
    button(box("Backdrop", nullptr, {0, 0, 1080, 1920}), clicks);
    GameObject& viewport = widget("Snap", nullptr, {100, 300, 400, 500}); // x 100..500
    auto& snap = viewport.addComponent<ScrollSnap>();
    GameObject& content = widget("Content", &viewport, {});
    for (int i = 0; i < 3; ++i) {
        GameObject& page = widget("Page" + std::to_string(i), &content, {});
        // Card0 covers x 200 to 400 and y 450 to 650 on the screen. Pages are one viewport width,
        // 400 pixels, apart, so Card1 starts out at x 600 to 800.
        button(box("Card" + std::to_string(i), &page, {100, 150, 200, 200}), clicks);
    }
    frames(); // the content is found by its name and laid out
    const Vec2 shown{300, 550}, nextPage{700, 550}; // the next page's card stands right of the viewport

    // Card1 is laid out under this point, but outside the viewport. No Mask is added here, so the
    // scroll view itself must keep the hit from it.
    EXPECT_EQ(hitName(nextPage), "Backdrop");
    tap(nextPage);
    tap(shown);
    // Moves Card1 to where Card0 was and Card2 to the right of the viewport, so the same two
    // points now give Backdrop and Card1.
    snap.jumpToPage(1);
    frames();
    tap(nextPage);
    tap(shown);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Backdrop", "Card0", "Backdrop", "Card1"}));
}

} // namespace
