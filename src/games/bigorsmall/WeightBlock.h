// A weight on a pan of the see-saw: a block with its number, or, while its weight is hidden, a
// bright block with a "?" that gently swells and shrinks so the eye finds it.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Image;
class Label;
} // namespace eng

/// How a weight block looks: its body (top and bottom of a gradient) and its number.
struct WeightLook {
    eng::Color top{255, 255, 255, 255};
    eng::Color bottom{255, 255, 255, 255};
    eng::Color number{0, 0, 0, 255};
};

class WeightBlock : public eng::Component {
public:
    /// The label of the weight; "?" while hidden.
    eng::Label* Number = nullptr;
    WeightLook Shown;
    WeightLook Hidden;
    /// How much the hidden block swells, as a share of its size, and how often a second.
    float Swell = 0.05f;
    float SwellsPerSecond = 0.8f;

    /// Whether the block shows the hidden look.
    bool hidden() const;

    void start() override;
    void update() override;

private:
    eng::Image* body_ = nullptr;
};
