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

void drawCanvas(Canvas& canvas, Renderer& r, const Rect& full) {
    // Each rect is placed in its parent's, kept on the path down to it: asking each object
    // for its rect would place every ancestor again.
    struct Placed {
        const GameObject* object;
        Rect rect;
        float scale;
    };
    std::vector<Placed> path;
    auto place = [&](const GameObject& o, const RectTransform& rt) {
        Placed p{&o, {}, 1};
        if (path.empty()) {
            p.rect = rt.canvasRect();
            p.scale = rt.canvasScale();
        } else {
            p.rect = rt.canvasRectWithin(path.back().rect, path.back().scale, p.scale);
        }
        return p;
    };
    CanvasOrder::walk(
        canvas.gameObject(),
        [&](const CanvasOrder::Visit& v) {
            GameObject& o = *v.object;
            while (!path.empty() && path.back().object != o.parent()) path.pop_back();
            auto* rt = o.getComponent<RectTransform>();
            // A draw may move what it draws (a scroll laying out its pages), so each is placed anew.
            o.forEachComponent<Graphic>([&](Graphic& g) {
                if (g.enabled && rt) g.draw(r, place(o, *rt).rect, v.alpha);
            });
            path.push_back(rt ? place(o, *rt) : Placed{&o, full, 1});
        },
        [&](const Rect& clip) { r.pushClip(clip); }, [&] { r.popClip(); });
}

} // namespace

void FrameRenderer::draw(const ObjectHost& host, Gui& gui, Renderer& r) {
    LayoutGroup::layoutAll(host);
    const Rect full{0, 0, static_cast<float>(host.canvasWidth()), static_cast<float>(host.canvasHeight())};
    Camera* cam = host.mainCamera();
    r.beginFrame(Color{40, 40, 48, 255}, cam ? cam->backgroundColor : Color::hex(0xBFE8FF));

    if (cam) {
        std::vector<WorldDrawable*> drawables;
        host.forEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            o.forEachComponent<WorldDrawable>([&](WorldDrawable& d) {
                if (d.enabled) drawables.push_back(&d);
            });
        });
        std::stable_sort(drawables.begin(), drawables.end(),
                         [](WorldDrawable* a, WorldDrawable* b) { return a->drawOrder() < b->drawOrder(); });
        for (WorldDrawable* d : drawables) d->drawWorld(r, *cam);
        for (Canvas* c : CanvasOrder::canvases(host, true)) drawCanvas(*c, r, full);
    }
    for (Canvas* c : CanvasOrder::canvases(host, false)) drawCanvas(*c, r, full);
    gui.draw(r);
    r.endFrame();
}

} // namespace eng
