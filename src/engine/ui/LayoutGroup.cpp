#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::layoutAll(const Engine& engine) {
    engine.forEachObject([](GameObject& o) {
        if (auto* g = o.getComponent<LayoutGroup>(); g && g->enabled && o.activeInHierarchy()) g->apply();
    });
}

void LayoutGroup::apply() {
    auto* own = getComponent<RectTransform>();
    if (!own) return;
    const Vec2 size = own->localSize();
    struct Item {
        RectTransform* rt;
        Vec2 size;
    };
    std::vector<Item> items;
    for (auto& c : gameObject().children()) {
        if (!c->activeSelf() || c->isDestroyed()) continue;
        auto* rt = c->getComponent<RectTransform>();
        if (!rt) continue;
        auto* le = c->getComponent<LayoutElement>();
        if (le && le->ignoreLayout) continue;
        Vec2 s = rt->sizeDelta;
        if (le && le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le && le->preferredHeight >= 0) s.y = le->preferredHeight;
        items.push_back({rt, s});
    }
    const float innerW = size.x - paddingLeft - paddingRight;
    const float innerH = size.y - paddingTop - paddingBottom;

    if (direction == Direction::Grid) {
        int cols = columns > 0 ? columns : 1;
        int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
        float blockW = cols * cellSize.x + (cols - 1) * spacing;
        float blockH = rows * cellSize.y + (rows > 0 ? (rows - 1) * rowSpacing : 0);
        float x0 = paddingLeft + (center ? (innerW - blockW) * 0.5f : 0);
        float y0 = paddingTop + (center ? (innerH - blockH) * 0.5f : 0);
        for (size_t i = 0; i < items.size(); ++i) {
            int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
            items[i].rt->setTopLeft(x0 + col * (cellSize.x + spacing), y0 + row * (cellSize.y + rowSpacing), cellSize.x, cellSize.y);
        }
        return;
    }

    const bool horizontal = direction == Direction::Horizontal;
    float total = 0;
    for (auto& it : items) total += horizontal ? it.size.x : it.size.y;
    if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
    float along = horizontal ? paddingLeft + (center ? (innerW - total) * 0.5f : 0)
                             : paddingTop + (center ? (innerH - total) * 0.5f : 0);
    for (auto& it : items) {
        if (horizontal) {
            float h = stretchCross ? innerH : it.size.y;
            float y = paddingTop + (stretchCross ? 0 : (innerH - h) * 0.5f);
            it.rt->setTopLeft(along, y, it.size.x, h);
            along += it.size.x + spacing;
        } else {
            float w = stretchCross ? innerW : it.size.x;
            float x = paddingLeft + (stretchCross ? 0 : (innerW - w) * 0.5f);
            it.rt->setTopLeft(x, along, w, it.size.y);
            along += it.size.y + spacing;
        }
    }
}

} // namespace eng
