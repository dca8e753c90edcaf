// Stands its object at the right edge of the screen as it was when the scene started (the edge
// is measured once), `offset` units further right; the object keeps its height.
#pragma once
#include "engine/Component.h"

class CanvasReLocation : public eng::Component {
public:
    float offset = 0;

    void start() override;
    void update() override;

private:
    void place();
};
