// Removes its object a while after its first frame; effect templates end themselves with it.
#pragma once
#include "engine/Component.h"

namespace eng {

class AutoDestroy : public Component {
public:
    /// Scaled seconds from the object's first frame; 0 or less destroys it at the end of that frame.
    float seconds = 10;

    AutoDestroy() = default;
    explicit AutoDestroy(float s) : seconds(s) {}

    void start() override;
};

} // namespace eng
