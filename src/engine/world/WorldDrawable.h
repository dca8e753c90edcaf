// Something drawn in the world through the main camera (sprites, particles), in sorting order.
#pragma once
#include "engine/Component.h"

namespace eng {

class Camera;
class Renderer;

class WorldDrawable : public Component {
public:
    virtual int drawOrder() const = 0;
    virtual void drawWorld(Renderer& renderer, const Camera& camera) = 0;
};

} // namespace eng
