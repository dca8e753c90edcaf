#include "engine/world/Camera.h"

#include "engine/GameObject.h"

namespace eng {

int Camera::pixelW() const { return pixelWidth > 0 ? pixelWidth : gameObject().host().canvasWidth(); }
int Camera::pixelH() const { return pixelHeight > 0 ? pixelHeight : gameObject().host().canvasHeight(); }

float Camera::pixelsPerUnit() const {
    return static_cast<float>(gameObject().host().canvasHeight()) / (2.0f * (orthographicSize > 0 ? orthographicSize : 1.0f));
}

Vec2 Camera::worldToCanvas(Vec2 world) const {
    Vec2 c = gameObject().position();
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + gameObject().host().canvasWidth() * 0.5f, gameObject().host().canvasHeight() * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::canvasToWorld(Vec2 canvas) const {
    Vec2 c = gameObject().position();
    float ppu = pixelsPerUnit();
    return {c.x + (canvas.x - gameObject().host().canvasWidth() * 0.5f) / ppu, c.y + (gameObject().host().canvasHeight() * 0.5f - canvas.y) / ppu};
}

Vec2 Camera::screenToWorldPoint(Vec2 screen) const {
    Vec2 c = gameObject().position();
    float h = static_cast<float>(pixelH()), w = static_cast<float>(pixelW());
    float unitsPerPixel = 2.0f * orthographicSize / h;
    return {c.x + (screen.x - w * 0.5f) * unitsPerPixel, c.y + (screen.y - h * 0.5f) * unitsPerPixel};
}

} // namespace eng
