// A pressable widget: click listeners added at run time, a quick press-down squash for feedback.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Button : public Component {
public:
    /// Takes presses. A tap clicks only when its press began while this was true: a finger
    /// put down on a button that was not taking presses does not click when it is lifted.
    bool interactable = true;
    /// Scale while pressed, relative to the resting scale.
    float pressedScale = 0.92f;

    void addListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
    void removeAllListeners() { listeners_.clear(); }
    /// Runs the click listeners as a tap would.
    void click();

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;

private:
    void release();
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    bool pressTaken_ = false;
    Vec2 restScale_{1, 1};
};

} // namespace eng
