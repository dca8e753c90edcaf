// Orthographic main camera: maps world units (y up) to the portrait canvas (pixels, y down).
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Camera : public Component {
public:
    bool orthographic = true;
    /// Half the visible height, world units.
    float orthographicSize = 9.6f;
    Color backgroundColor = Color::hex(0xBFE8FF);
    /// The camera's pixel size; 0 means the canvas size.
    int pixelWidth = 0;
    int pixelHeight = 0;

    int pixelW() const;
    int pixelH() const;
    /// Canvas pixels per world unit.
    float pixelsPerUnit() const;
    Vec2 worldToCanvas(Vec2 world) const;
    Vec2 canvasToWorld(Vec2 canvas) const;
    /// Screen point in camera pixels (origin bottom-left, y up) to world.
    Vec2 screenToWorldPoint(Vec2 screen) const;
};

} // namespace eng
