// Preferred size of a widget inside a layout group, and whether the group leaves it alone.
#pragma once
#include "engine/Component.h"

namespace eng {

class LayoutElement : public Component {
public:
    /// Canvas pixels; negative means "use the widget's own size".
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    bool ignoreLayout = false;
};

} // namespace eng
