// The see-saw's moving parts: what hangs at the two ends of the lever (pans, weights, bolts)
// follows those ends as the lever turns and stays upright, so its numbers read at every angle.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
}

class SeeSaw : public eng::Component {
public:
    /// The lever; it turns about its own centre.
    eng::GameObject* Lever = nullptr;
    /// Canvas pixels from the lever's centre to the point where each end carries its load.
    float HalfLength = 330;
    /// Laid out for the lever at rest (level); each moves with its end, by its local position.
    std::vector<eng::GameObject*> LeftEnd;
    std::vector<eng::GameObject*> RightEnd;

    /// How far the end on `side` (-1 left, 1 right) has moved from its place at rest when the
    /// lever is turned `degrees` counter-clockwise (canvas pixels, y down).
    static eng::Vec2 EndShift(float degrees, float halfLength, int side);

    void start() override;
    void lateUpdate() override;
};
