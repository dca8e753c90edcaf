#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

std::vector<Canvas*> CanvasOrder::canvases(const ObjectHost& host, bool worldSpace) {
    std::vector<Canvas*> out;
    host.forEachObject([&](GameObject& o) {
        auto* c = o.getComponent<Canvas>();
        if (!c || !c->enabled || c->worldSpace != worldSpace || !o.activeInHierarchy()) return;
        // A canvas inside another canvas is drawn as part of it.
        for (GameObject* p = o.parent(); p; p = p->parent())
            if (p->getComponent<Canvas>()) return;
        out.push_back(c);
    });
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {
void walkObject(GameObject& o, CanvasOrder::Visit state, const std::function<void(const CanvasOrder::Visit&)>& f,
                const std::function<void(const Rect&)>& enterMask, const std::function<void()>& leaveMask) {
    // Returning before the visit skips the whole subtree, not just this object.
    if (!o.activeSelf()) return;
    if (auto* g = o.getComponent<CanvasGroup>(); g && g->enabled) {
        state.alpha *= g->alpha;
        if (!g->blocksRaycasts || !g->interactable) state.hittable = false;
    }
    state.object = &o;
    f(state);
    bool masked = false;
    if (auto* m = o.getComponent<Mask>(); m && m->enabled) {
        if (auto* rt = o.getComponent<RectTransform>()) {
            Rect r = rt->canvasRect();
            if (state.clipped) {
                // Nested masks intersect: 0..100 within a clip of 80..130 leaves x 80, width 20.
                // Rects that do not meet give size 0, not a negative one.
                float x0 = std::max(r.x, state.clip.x), y0 = std::max(r.y, state.clip.y);
                float x1 = std::min(r.x + r.w, state.clip.x + state.clip.w), y1 = std::min(r.y + r.h, state.clip.y + state.clip.h);
                r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            state.clip = r;
            state.clipped = true;
            masked = true;
            if (enterMask) enterMask(r);
        }
    }
    // Copy: a visit may reorder children (layout), never free them.
    std::vector<GameObject*> kids;
    kids.reserve(o.children().size());
    for (auto& c : o.children()) kids.push_back(c.get());
    for (GameObject* c : kids) walkObject(*c, state, f, enterMask, leaveMask);
    // The visit of the mask's own object came before enterMask, so just its descendants are
    // bracketed; nested masks close in reverse order.
    if (masked && leaveMask) leaveMask();
}
} // namespace

void CanvasOrder::walk(GameObject& root, const std::function<void(const Visit&)>& f,
                       const std::function<void(const Rect&)>& enterMask, const std::function<void()>& leaveMask) {
    walkObject(root, Visit{&root, 1.0f, true, false, {}}, f, enterMask, leaveMask);
}

} // namespace eng
