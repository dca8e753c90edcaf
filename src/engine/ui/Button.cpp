/*
 * Turns pointer events into a squash while pressed and a run of the listeners on a click, unless
 * the button or an enabled canvas group on it or above it is not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

void Button::click() {
    if (!interactable) return;
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled && !g->interactable) return;
    // Copy: a listener may add or clear listeners.
    auto list = listeners_;
    for (auto& f : list) f();
}

void Button::onPointerDown(const PointerEvent&) {
    pressTaken_ = interactable;
    // A second press while squashed must not store the squashed scale as the resting one: 0.92
    // would become 0.92 * 0.92 = 0.8464.
    if (!interactable || pressed_) return;
    pressed_ = true;
    restScale_ = gameObject().localScale();
    gameObject().setLocalScale(restScale_ * pressedScale);
}

void Button::release() {
    if (!pressed_) return;
    pressed_ = false;
    gameObject().setLocalScale(restScale_);
}

void Button::onPointerUp(const PointerEvent&) { release(); }
void Button::onPointerExit(const PointerEvent&) { release(); }
void Button::onPointerClick(const PointerEvent&) {
    if (!pressTaken_) return;
    pressTaken_ = false;
    click();
}

} // namespace eng
