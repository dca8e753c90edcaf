// Scenery that never ends: the object stays under the camera and its children, spread over
// `span` world units, slide by as the camera moves and wrap round at the ends. `depth` 1 fixes
// them in the world (lane markings), smaller values move them slower (far hills), 0 not at all.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ScrollingStrip : public eng::Component {
public:
    eng::GameObject* camera = nullptr;
    /// World units the children cover before they repeat; wider than the screen.
    float span = 20;
    float depth = 1;

    void start() override;
    void lateUpdate() override;

private:
    std::vector<float> homes_;
};
