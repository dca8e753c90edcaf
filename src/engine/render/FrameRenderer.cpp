#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/debug/Gui.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldDrawable.h"

namespace eng {
namespace {

void drawCanvas(Canvas& canvas, Renderer& r) {
    CanvasOrder::walk(
        canvas.gameObject(),
        [&](const CanvasOrder::Visit& v) {
            for (auto* g : v.object->getComponents<Graphic>()) {
                if (!g->enabled) continue;
                if (auto* rt = v.object->getComponent<RectTransform>()) g->draw(r, rt->canvasRect(), v.alpha);
            }
        },
        [&](const Rect& clip) { r.pushClip(clip); }, [&] { r.popClip(); });
}

} // namespace

void FrameRenderer::draw(const ObjectHost& host, Gui& gui, Renderer& r) {
    LayoutGroup::layoutAll(host);
    Camera* cam = host.mainCamera();
    r.beginFrame(Color{40, 40, 48, 255}, cam ? cam->backgroundColor : Color::hex(0xBFE8FF));

    if (cam) {
        std::vector<WorldDrawable*> drawables;
        host.forEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto* d : o.getComponents<WorldDrawable>())
                if (d->enabled) drawables.push_back(d);
        });
        std::stable_sort(drawables.begin(), drawables.end(),
                         [](WorldDrawable* a, WorldDrawable* b) { return a->drawOrder() < b->drawOrder(); });
        for (WorldDrawable* d : drawables) d->drawWorld(r, *cam);
        for (Canvas* c : CanvasOrder::canvases(host, true)) drawCanvas(*c, r);
    }
    for (Canvas* c : CanvasOrder::canvases(host, false)) drawCanvas(*c, r);
    gui.draw(r);
    r.endFrame();
}

} // namespace eng
