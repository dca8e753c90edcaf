// Root of a tree of widgets: drawn over the world in sorting order; optionally placed in the world.
#pragma once
#include "engine/Component.h"

namespace eng {

class Canvas : public Component {
public:
    /// Higher canvases draw later (on top) and are hit first.
    int sortingOrder = 0;
    /// A world canvas stands at its object's world position (its centre), its rect size in
    /// canvas units times `worldUnitsPerPixel`; it is drawn with the world.
    bool worldSpace = false;
    float worldUnitsPerPixel = 0.01f;
};

} // namespace eng
