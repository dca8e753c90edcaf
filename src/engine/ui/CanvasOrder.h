// Walks the widget trees in drawing order, with the opacity, clipping and hit rules of their ancestors.
#pragma once
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Canvas;
class GameObject;
class ObjectHost;

class CanvasOrder {
public:
    /// Active canvases of all loaded scenes, bottom first (sorting order, then load order).
    static std::vector<Canvas*> canvases(const ObjectHost& host, bool worldSpace);

    struct Visit {
        GameObject* object;
        float alpha;      // product of the canvas groups above
        bool hittable;    // no canvas group above blocks pointer hits
        bool clipped;     // a mask above clips it
        Rect clip;        // that mask's rect (intersected)
    };
    /// Calls `f` for each active object of the canvas tree in drawing order. `enter` and
    /// `leave` bracket objects that carry a Mask (for clipping while drawing).
    static void walk(GameObject& root, const std::function<void(const Visit&)>& f,
                     const std::function<void(const Rect&)>& enterMask = {},
                     const std::function<void()>& leaveMask = {});
};

} // namespace eng
