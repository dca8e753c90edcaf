// The see-saw drawn in code: a stand, a lever turning on it, and at each end a pan hanging on
// two ropes with a weight block standing in it. The second weight's pan hangs on the left, so
// its side goes down when the lever turns counter-clockwise.
#pragma once

namespace eng {
class GameObject;
class Label;
} // namespace eng

struct SeeSawParts {
    /// The lever (the controller's Kaldirac).
    eng::GameObject* lever = nullptr;
    /// The weight labels: the first on the right pan, the second on the left one.
    eng::Label* weight1 = nullptr;
    eng::Label* weight2 = nullptr;
};

class SeeSawFigure {
public:
    /// Builds the see-saw in `card` with the lever's centre `pivotY` canvas pixels below the
    /// card's top edge.
    static SeeSawParts build(eng::GameObject& card, float pivotY);
};
