// Base of the drawable widgets (images, labels): a colour and whether the widget takes pointer hits.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Renderer;

class Graphic : public Component {
public:
    Color color{255, 255, 255, 255};
    /// Takes pointer hits (the hit then goes to the nearest ancestor that handles pointers).
    bool raycastTarget = true;

    /// Draws into `rect` (canvas) with the opacity of its canvas groups.
    virtual void draw(Renderer& renderer, const Rect& rect, float alpha) = 0;
};

} // namespace eng
