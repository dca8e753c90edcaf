#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/physics/Collider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace eng {

void RectTransform::place(const Placement& placement) {
    anchorMin = anchorMax = placement.anchor;
    pivot = {0.5f, 0.5f};
    sizeDelta = placement.size;
    anchoredPosition = placement.offset;
}

void RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With insets 10 left and 30 right in a parent 200 wide, the width is 200 - 40 = 160 and the
    // centre moves by -10 to 90, so the rect spans 10 to 170.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::setTopLeft(float x, float y, float w, float h) {
    anchorMin = anchorMax = {0, 0};
    pivot = {0, 0};
    sizeDelta = {w, h};
    anchoredPosition = {x, y};
}

RectTransform::Placed RectTransform::compute() const {
    const GameObject& self = gameObject();
    const ObjectHost& host = self.host();
    const Rect full{0, 0, static_cast<float>(host.canvasWidth()), static_cast<float>(host.canvasHeight())};

    Placed parent{full, 1.0f};
    if (const Canvas* canvas = self.getComponent<Canvas>()) {
        if (!canvas->worldSpace) return {full, 1.0f};
        // A world canvas: its centre is the object's world position.
        const Camera* cam = host.mainCamera();
        Vec2 s = self.lossyScale();
        float ppu = cam ? cam->pixelsPerUnit() : 100.0f;
        float k = canvas->worldUnitsPerPixel * ppu * std::fabs(s.x);
        Vec2 c = cam ? cam->worldToCanvas(self.position()) : self.position();
        float w = sizeDelta.x * k, h = sizeDelta.y * k;
        return {{c.x - w * 0.5f, c.y - h * 0.5f, w, h}, k};
    }
    if (const GameObject* p = self.parent())
        if (const RectTransform* prt = p->getComponent<RectTransform>()) parent = prt->compute();
    float scale = 1;
    const Rect rect = canvasRectWithin(parent.rect, parent.scale, scale);
    return {rect, scale};
}

Rect RectTransform::canvasRectWithin(const Rect& pr, float ps, float& scale) const {
    const GameObject& self = gameObject();
    if (self.getComponent<Canvas>()) {
        const Placed own = compute();
        scale = own.scale;
        return own.rect;
    }
    float x0 = pr.x + pr.w * anchorMin.x, x1 = pr.x + pr.w * anchorMax.x;
    float y0 = pr.y + pr.h * anchorMin.y, y1 = pr.y + pr.h * anchorMax.y;
    float w = (x1 - x0) + sizeDelta.x * ps;
    float h = (y1 - y0) + sizeDelta.y * ps;
    Vec2 lp = self.localPosition();
    float px = x0 + (x1 - x0) * pivot.x + (anchoredPosition.x + lp.x) * ps;
    float py = y0 + (y1 - y0) * pivot.y + (anchoredPosition.y + lp.y) * ps;
    Vec2 sc = self.localScale();
    w *= sc.x;
    h *= sc.y;
    scale = ps * sc.x;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::canvasRect() const { return compute().rect; }
float RectTransform::canvasScale() const { return compute().scale; }

Vec2 RectTransform::localSize() const {
    Placed p = compute();
    // The scale includes this object's own, so dividing takes that out too. A zero scale yields an
    // empty size instead of a division by zero.
    return p.scale != 0 ? Vec2{p.rect.w / p.scale, p.rect.h / p.scale} : Vec2{};
}

Rect objectCanvasRect(const GameObject& object) {
    if (auto* rt = object.getComponent<RectTransform>()) return rt->canvasRect();
    const Camera* cam = object.host().mainCamera();
    Vec2 p = object.position();
    if (!cam) return {p.x, p.y, 0, 0};
    auto onCanvas = [cam](const Rect& b) {
        Vec2 a = cam->worldToCanvas({b.x, b.y + b.h});
        Vec2 z = cam->worldToCanvas({b.x + b.w, b.y});
        return Rect{a.x, a.y, z.x - a.x, z.y - a.y};
    };
    if (auto* sr = object.getComponent<SpriteRenderer>()) return onCanvas(sr->worldBounds());
    // A body drawn by its children (or not at all) is where its collider is.
    if (auto* collider = object.getComponent<Collider2D>()) {
        Rect b = collider->worldBounds();
        if (b.w > 0 && b.h > 0) return onCanvas(b);
    }
    Vec2 c = cam->worldToCanvas(p);
    return {c.x, c.y, 0, 0};
}

} // namespace eng
