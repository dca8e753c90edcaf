// ScrollSnap: page layout, the snap slide, swipe and flick decisions, page dots.
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
/// Share of the finger's travel the pages follow past the first or last page.
constexpr float kEdgeResistance = 0.35f;
/// The finger speed at release is measured over this much time.
constexpr double kVelocityWindow = 0.1;
// Viewport units; the current page's dot is the larger one.
constexpr float kDotSize = 28, kActiveDotSize = 42;
} // namespace

// The explicit reference wins; the lookup by name runs again on each call, so a "Content" child
// added later is found.
GameObject* ScrollSnap::contentObject() const {
    if (GameObject* c = content.get()) return c;
    return gameObject().findChild("Content");
}

// Builds a new list on each call, and pageCount goes through it as well. Page indices count active
// pages, so hiding one shifts the numbers of those after it.
std::vector<GameObject*> ScrollSnap::pages() const {
    std::vector<GameObject*> out;
    if (GameObject* c = contentObject())
        for (auto& ch : c->children())
            if (ch->activeSelf() && !ch->isDestroyed()) out.push_back(ch.get());
    return out;
}

float ScrollSnap::pageWidth() const {
    auto* rt = getComponent<RectTransform>();
    return rt ? rt->localSize().x : 0;
}

// Falls back to 1, because onDrag divides by the result.
float ScrollSnap::viewportScale() const {
    auto* rt = getComponent<RectTransform>();
    float s = rt ? rt->canvasScale() : 1;
    return s > 0 ? s : 1;
}

void ScrollSnap::awake() {
    if (!getComponent<Mask>()) gameObject().addComponent<Mask>();
    layoutPages();
    updateDots();
}

// Puts the content at the scroll offset and the pages side by side within it. Called from many
// places each frame, so it must give the same result when repeated.
void ScrollSnap::layoutPages() {
    GameObject* c = contentObject();
    auto* viewport = getComponent<RectTransform>();
    if (!c || !viewport) return;
    auto* crt = c->getComponent<RectTransform>();
    if (!crt) return;
    const Vec2 size = viewport->localSize();
    const std::vector<GameObject*> list = pages();
    const int n = static_cast<int>(list.size());
    // Pages taken away: stay on the last one there is.
    page_ = std::clamp(page_, 0, std::max(0, n - 1));
    // At rest the offset is derived from the page again, so a resized viewport stays aligned: page
    // 2 at width 400 sits at -800. During a drag or slide the offset belongs to that motion.
    if (!dragging_ && !animating_) offset_ = -static_cast<float>(page_) * size.x;
    crt->setTopLeft(offset_, 0, size.x * static_cast<float>(n), size.y);
    for (int i = 0; i < n; ++i)
        if (auto* rt = list[static_cast<size_t>(i)]->getComponent<RectTransform>())
            rt->setTopLeft(size.x * static_cast<float>(i), 0, size.x, size.y);
}

// Shared end of changePage, jumpToPage and a finished drag. Out-of-range pages are clamped, and
// with no pages the result is 0.
void ScrollSnap::setPage(int page, bool animate) {
    const int n = pageCount();
    page = std::clamp(page, 0, std::max(0, n - 1));
    const bool changed = page != page_;
    page_ = page;
    // A page set from code takes over from the finger: further onDrag calls are ignored until a
    // new drag begins.
    dragging_ = false;
    const float target = -static_cast<float>(page_) * pageWidth();
    // Less than half a unit away there is nothing worth sliding, so it goes straight to the
    // target.
    if (animate && std::fabs(offset_ - target) > 0.5f) {
        animating_ = true;
        animFrom_ = offset_;
        animTime_ = 0;
    } else {
        animating_ = false;
        offset_ = target;
    }
    layoutPages();
    updateDots();
    // Last, so a listener already sees the new page, offset and dots, and may itself change the
    // page.
    if (changed) onPageChanged.invoke(page_);
}

void ScrollSnap::changePage(int page) { setPage(page, true); }
void ScrollSnap::jumpToPage(int page) { setPage(page, false); }

void ScrollSnap::update() {
    if (!animating_) return;
    // Unscaled time keeps the slide running while game time is slowed or stopped.
    animTime_ += engine().time().unscaledDeltaTime();
    const float t = snapSeconds > 0 ? clamp01(animTime_ / snapSeconds) : 1.0f;
    // Cubic ease-out, quick at first: half the time covers 1 - 0.125 = 0.875 of the way, so a
    // slide from 0 to -400 is then at -350.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    // Worked out anew each frame, so a width that changes during the slide still ends on a page
    // boundary.
    const float target = -static_cast<float>(page_) * pageWidth();
    offset_ = lerpf(animFrom_, target, eased);
    if (t >= 1) {
        animating_ = false;
        offset_ = target;
    }
    layoutPages();
}

void ScrollSnap::lateUpdate() {
    // A drag whose end never came (the view was switched off meanwhile) ends with the finger.
    if (dragging_ && !engine().input().pointerHeld()) onEndDrag({});
    layoutPages();
    updateDots();
}

void ScrollSnap::draw(Renderer&, const Rect&, float) {
    // Nothing of its own; the pages drawn next must stand where this frame's scroll puts them.
    layoutPages();
}

// Without pages no drag starts, and onDrag and onEndDrag then return at once.
void ScrollSnap::onBeginDrag(const PointerEvent& e) {
    if (pageCount() == 0) return;
    dragging_ = true;
    animating_ = false;
    // Taken from the current offset, so pages caught in mid-slide continue from where they are
    // without a jump.
    dragStartOffset_ = offset_;
    // From the press on, so the page under the finger stays under it.
    dragStartX_ = e.pressPosition.x;
    samples_.clear();
    const Time& time = engine().time();
    // The press position is dated one frame back, so even a flick with a single onDrag call has
    // two samples with time between them.
    samples_.push_back({time.unscaledTime() - time.unscaledDeltaTime(), e.pressPosition.x});
}

void ScrollSnap::onDrag(const PointerEvent& e) {
    if (!dragging_) return;
    const float width = pageWidth();
    const float last = -static_cast<float>(std::max(0, pageCount() - 1)) * width;
    // Pointer positions are canvas pixels and the offset is in viewport units: at scale 2, a move
    // of 100 pixels scrolls by 50.
    float x = dragStartOffset_ + (e.position.x - dragStartX_) / viewportScale();
    // Beyond either end only the excess is damped: with three pages 400 wide the last offset is
    // -800, and a raw -900 becomes -835.
    if (x > 0) x *= kEdgeResistance;
    else if (x < last) x = last + (x - last) * kEdgeResistance;
    offset_ = x;

    const double now = engine().time().unscaledTime();
    // Old samples are dropped from the front while the second is also out of date, so at least two
    // remain for the speed.
    samples_.push_back({now, e.position.x});
    while (samples_.size() > 2 && samples_[1].first < now - 2 * kVelocityWindow) samples_.erase(samples_.begin());
    layoutPages();
}

// Divides the travel by the time between the last sample and the oldest one within the window
// before it. From x 500 to 400 in 0.08 s gives -1250; negative means towards the next page.
float ScrollSnap::releaseVelocity() const {
    if (samples_.size() < 2) return 0;
    const auto& last = samples_.back();
    const auto* ref = &samples_.front();
    for (const auto& s : samples_)
        if (s.first >= last.first - kVelocityWindow) {
            ref = &s;
            break;
        }
    // If the last sample is alone in its window, as after a pause, it is compared with itself and
    // the speed is 0.
    const double dt = last.first - ref->first;
    return dt > 1e-4 ? static_cast<float>((last.second - ref->second) / dt) : 0.0f;
}

// Picks the page to settle on. Also called from lateUpdate with an empty event, so it must not
// rely on the event's contents.
void ScrollSnap::onEndDrag(const PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    const float width = pageWidth();
    const int n = pageCount();
    // No width or no pages: the division below would be meaningless, so the view settles without a
    // slide.
    if (width <= 0 || n == 0) {
        setPage(page_, false);
        return;
    }
    const float velocity = releaseVelocity();
    const float moved = offset_ + static_cast<float>(page_) * width; // > 0: towards the previous page
    // Nearest page by position: offset -650 at width 400 is 1.625, so page 2.
    int target = std::clamp(static_cast<int>(std::lround(-offset_ / width)), 0, n - 1);
    // Speed and threshold matter only if the nearest page is still the current one; otherwise a
    // long fast swipe would skip one page more. On page 1 at width 400, offset -480 rounds to 1,
    // but moved is -80, past the -60 threshold, so page 2 is next.
    if (target == page_) {
        if (velocity <= -flickVelocity) ++target;
        else if (velocity >= flickVelocity) --target;
        else if (moved <= -swipeThreshold * width) ++target;
        else if (moved >= swipeThreshold * width) --target;
    }
    // The target may be one past either end here; setPage clamps it, and the pages slide back.
    setPage(target, true);
}

// Keeps one dot per page, creating them when first needed and reusing them later.
void ScrollSnap::updateDots() {
    if (!showDots) {
        if (dots_) dots_->setActive(false);
        return;
    }
    if (!dots_) {
        // An existing "Dots" child is used as it is; position and LayoutGroup are set up only for
        // one created here.
        GameObject* d = gameObject().findChild("Dots");
        if (!d) {
            d = &engine().createObject("Dots", &gameObject());
            auto& rt = d->addComponent<RectTransform>();
            rt.anchorMin = {0, 1};
            rt.anchorMax = {1, 1};
            rt.sizeDelta = {0, kActiveDotSize + 8};
            // The strip is 50 high with its centre 62 above the viewport's bottom edge, so it
            // covers 37 to 87 above it.
            rt.anchoredPosition = {0, -(kActiveDotSize + 20)};
            auto& row = d->addComponent<LayoutGroup>();
            row.spacing = 22;
        }
        dots_.reset(d);
    }
    GameObject& dots = *dots_;
    dots.setActive(true);
    // Over the pages, even when the content was moved to the end of the children.
    if (dots.siblingIndex() != gameObject().childCount() - 1) dots.setAsLastSibling();
    const int n = pageCount();
    while (dots.childCount() < n) {
        GameObject& dot = engine().createObject("Dot" + std::to_string(dots.childCount()), &dots);
        dot.addComponent<RectTransform>();
        auto& img = dot.addComponent<Image>();
        img.raycastTarget = false;
    }
    for (int i = 0; i < dots.childCount(); ++i) {
        GameObject& dot = *dots.child(i);
        // Surplus dots are switched off, not destroyed; the LayoutGroup skips inactive children,
        // so the rest stay centred.
        dot.setActive(i < n);
        const bool active = i == page_;
        const float size = active ? kActiveDotSize : kDotSize;
        // The LayoutGroup reads this size when it spaces the row, so the larger dot pushes its
        // neighbours apart.
        if (auto* rt = dot.getComponent<RectTransform>()) rt->sizeDelta = {size, size};
        if (auto* img = dot.getComponent<Image>()) {
            img->color = active ? activeDotColor : dotColor;
            img->outlineWidth = active ? 5.0f : 0.0f;
            img->outlineColor = activeDotRing;
            img->cornerRadius = size * 0.5f;
        }
    }
}

} // namespace eng
