#include "engine/input/EventSystem.h"

#include <cmath>
#include <optional>

#include "engine/Component.h"
#include "engine/HookGuard.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

std::vector<GameObject*> EventSystem::raycastAll(Vec2 p) const {
    LayoutGroup::layoutAll(host_);
    std::vector<GameObject*> hits;
    for (bool world : {true, false})
        for (Canvas* c : CanvasOrder::canvases(host_, world))
            CanvasOrder::walk(c->gameObject(), [&](const CanvasOrder::Visit& v) {
                if (!v.hittable) return;
                bool takesHits = false;
                for (auto* g : v.object->getComponents<Graphic>()) takesHits = takesHits || (g->enabled && g->raycastTarget);
                if (!takesHits) return;
                if (v.clipped && !v.clip.contains(p)) return;
                auto* rt = v.object->getComponent<RectTransform>();
                if (rt && rt->canvasRect().contains(p)) hits.push_back(v.object);
            });
    return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::raycast(Vec2 p) const {
    auto all = raycastAll(p);
    return all.empty() ? nullptr : all.front();
}

// Climbs from the hit object to the nearest one with an enabled pointer handler, so a press on a
// label inside a button goes to the button.
GameObject* EventSystem::pointerHandler(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (c->enabled && c->handlesPointer()) return o;
    return nullptr;
}

GameObject* EventSystem::dragHandler(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (c->enabled && c->handlesDrag()) return o;
    return nullptr;
}

bool EventSystem::startsDrag(Vec2 moved) const {
    GameObject* handler = drag_.get();
    if (!handler) return false;
    bool horizontal = false;
    for (auto& c : handler->components())
        if (c->enabled && c->handlesDrag()) horizontal = horizontal || c->dragsHorizontally();
    if (!horizontal) return moved.length() > dragThreshold;
    const float across = std::fabs(moved.x);
    return across > swipeThreshold && across > std::fabs(moved.y);
}

namespace {
/// The canvas point a widget is scaled about: it stays put while a press squashes the widget.
std::optional<Vec2> pivotPoint(const GameObject& o) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return std::nullopt;
    const Rect r = rt->canvasRect();
    return Vec2{r.x + rt->pivot.x * r.w, r.y + rt->pivot.y * r.h};
}
} // namespace

bool EventSystem::stillATap(GameObject& target, Vec2 p) const {
    if ((p - pressPosition_).length() >= tapSlop) return false;
    const std::optional<Vec2> at = pivotPoint(target);
    return at && pressTargetPivot_ && (*at - *pressTargetPivot_).length() <= 2.0f;
}

namespace {
template <class F> void sendTo(GameObject* target, F&& f) {
    if (!target) return;
    std::vector<Component*> list;
    for (auto& c : target->components())
        if (c->enabled) list.push_back(c.get());
    for (Component* c : list) HookGuard::run(c, "pointer event", [&] { f(*c); });
}
} // namespace

void EventSystem::down(Vec2 p) {
    GameObject* hit = raycast(p);
    pressPosition_ = last_ = p;
    dragging_ = exited_ = false;
    press_.reset(pointerHandler(hit));
    drag_.reset(dragHandler(hit));
    PointerEvent e{p, p, {}};
    pressTargetPivot_ = press_ ? pivotPoint(*press_) : std::nullopt;
    if (GameObject* t = press_.get()) sendTo(t, [&](Component& c) { if (c.handlesPointer()) c.onPointerDown(e); });
}

void EventSystem::move(Vec2 p) {
    PointerEvent e{p, pressPosition_, p - last_};
    last_ = p;
    if (!press_ && !drag_) return;
    if (!dragging_ && drag_ && startsDrag(p - pressPosition_)) {
        dragging_ = true;
        // The press became a drag: the pressed widget lets go, as when the finger leaves it.
        if (GameObject* t = press_.get(); t && !exited_ && t != drag_.get()) {
            exited_ = true;
            sendTo(t, [&](Component& c) { if (c.handlesPointer()) c.onPointerExit(e); });
        }
        sendTo(drag_.get(), [&](Component& c) { if (c.handlesDrag()) c.onBeginDrag(e); });
    }
    if (dragging_ && drag_) sendTo(drag_.get(), [&](Component& c) { if (c.handlesDrag()) c.onDrag(e); });
    if (GameObject* t = press_.get(); t && !exited_) {
        auto* rt = t->getComponent<RectTransform>();
        if (rt && !rt->canvasRect().contains(p) && !stillATap(*t, p)) {
            exited_ = true;
            sendTo(t, [&](Component& c) { if (c.handlesPointer()) c.onPointerExit(e); });
        }
    }
}

void EventSystem::up(Vec2 p) {
    PointerEvent e{p, pressPosition_, p - last_};
    GameObject* target = press_.get();
    if (target) sendTo(target, [&](Component& c) { if (c.handlesPointer()) c.onPointerUp(e); });
    if (target && !dragging_ && !exited_ && (pointerHandler(raycast(p)) == target || stillATap(*target, p)))
        sendTo(target, [&](Component& c) { if (c.handlesPointer()) c.onPointerClick(e); });
    if (dragging_ && drag_) sendTo(drag_.get(), [&](Component& c) { if (c.handlesDrag()) c.onEndDrag(e); });
    press_.reset();
    drag_.reset();
    dragging_ = false;
}

void EventSystem::processQueued() {
    for (const InputEvent& ev : input_.frameEvents()) {
        switch (ev.type) {
        case InputEvent::Type::PointerDown: down(ev.position); break;
        case InputEvent::Type::PointerMove: move(ev.position); break;
        case InputEvent::Type::PointerUp:
            move(ev.position);
            up(ev.position);
            break;
        default: break;
        }
    }
}

} // namespace eng
