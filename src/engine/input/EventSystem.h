// Sends pointer events to widgets: hit test for the topmost widget, press, click, exit and drags.
#pragma once
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace eng {

class Input;
class ObjectHost;

class EventSystem {
public:
    /// Sends `input`'s pointer events to the widgets of the objects `host` runs.
    EventSystem(const ObjectHost& host, const Input& input) : host_(host), input_(input) {}

    /// Handles this frame's pointer events (called by the engine at the start of a frame).
    void processQueued();
    /// Widgets under a canvas point, topmost first (only those taking hits, inside their masks).
    std::vector<GameObject*> raycastAll(Vec2 canvas) const;
    /// The topmost widget at the point, or nullptr.
    GameObject* raycast(Vec2 canvas) const;
    /// Whether a widget that takes hits is under the point.
    bool overWidget(Vec2 canvas) const { return raycast(canvas) != nullptr; }

    /// Canvas pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 14;
    /// Sideways canvas pixels before a horizontal drag handler (a page swipe) takes a press
    /// over, and only when the move is more sideways than up or down.
    float swipeThreshold = 30;
    /// A press that has moved less than this many canvas pixels from where it went down stays a
    /// tap of its widget, even where the finger has slipped off it (a child's finger wobbles).
    float tapSlop = 60;

private:
    static GameObject* pointerHandler(GameObject* hit);
    static GameObject* dragHandler(GameObject* hit);
    /// Whether the press, `moved` from where it went down, now becomes the drag handler's.
    bool startsDrag(Vec2 moved) const;
    /// A finger that slipped less than tapSlop off its widget still taps it, as long as the
    /// widget stands where it stood at the press; one that moved away under the finger was missed.
    bool stillATap(GameObject& target, Vec2 p) const;
    void down(Vec2 p);
    void move(Vec2 p);
    void up(Vec2 p);

    const ObjectHost& host_;
    const Input& input_;
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    bool dragging_ = false;
    bool exited_ = false;
    Vec2 pressPosition_{}, last_{};
    /// Where the pressed widget stood at the press (its pivot), canvas pixels.
    std::optional<Vec2> pressTargetPivot_;
};

} // namespace eng
