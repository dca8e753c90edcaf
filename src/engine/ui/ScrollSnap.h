// A paged horizontal scroll view that snaps to whole pages: swipe or changePage(n) to move.
#pragma once
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"

namespace eng {

class RectTransform;

/// Sits on the viewport object (it adds a Mask there, so off-page content is neither drawn
/// nor hit). The children of `content` are the pages, in sibling order; each is laid out as
/// wide and tall as the viewport, side by side, every frame, so pages added at run time just
/// work. It takes drags but not presses, and a drag only once it goes sideways: a press that
/// moves little, or mostly up and down, still reaches a button on a page. It draws nothing itself; its whole rect catches swipes. The content must carry a
/// RectTransform and no LayoutGroup (the view places it).
class ScrollSnap : public Graphic {
public:
    ScrollSnap() { color = Color{0, 0, 0, 0}; }

    /// The object holding the pages; when unset, the child named "Content".
    Ref<GameObject> content;
    /// Duration of the ease-out to a page, seconds of unscaled time.
    float snapSeconds = 0.3f;
    /// A release past this share of the viewport width goes to the next or previous page.
    float swipeThreshold = 0.15f;
    /// A release faster than this (canvas pixels per second) goes on in its direction.
    float flickVelocity = 800;
    /// Page-indicator dots at the bottom of the viewport (a child named "Dots").
    bool showDots = false;
    Color dotColor = Color::hex(0x2F5A8A, 90);
    Color activeDotColor = Color::hex(0xFFFFFF);
    Color activeDotRing = Color::hex(0x2F5A8A, 200);
    /// Called with the new page as soon as the target page changes (before the slide ends).
    Listeners<int> onPageChanged;

    /// Slides to page `page` (clamped to the pages there are).
    void changePage(int page);
    /// Moves to page `page` (clamped) at once.
    void jumpToPage(int page);
    /// The page shown, or being slid to.
    int currentPage() const { return page_; }
    int pageCount() const { return static_cast<int>(pages().size()); }
    /// Active, living children of the content, in sibling order.
    std::vector<GameObject*> pages() const;
    GameObject* contentObject() const;
    /// True while a finger drags the pages or they slide to a page.
    bool isMoving() const { return dragging_ || animating_; }
    /// Lays out the pages and places the content for the current scroll; runs every frame.
    void layoutPages();

    void awake() override;
    void update() override;
    void lateUpdate() override;
    void draw(Renderer& renderer, const Rect& rect, float alpha) override;

    bool handlesDrag() const override { return true; }
    bool dragsHorizontally() const override { return true; }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

private:
    /// Viewport width in its own units (the width of one page).
    float pageWidth() const;
    float viewportScale() const;
    void setPage(int page, bool animate);
    /// Finger speed over the last moments of the drag, canvas pixels per second.
    float releaseVelocity() const;
    void updateDots();

    int page_ = 0;
    /// Horizontal position of the content in viewport units: -page * width at rest.
    float offset_ = 0;
    bool dragging_ = false;
    float dragStartOffset_ = 0;
    float dragStartX_ = 0;
    std::vector<std::pair<double, float>> samples_; // (unscaled time, pointer x)
    bool animating_ = false;
    float animFrom_ = 0;
    float animTime_ = 0;
    Ref<GameObject> dots_;
};

} // namespace eng
