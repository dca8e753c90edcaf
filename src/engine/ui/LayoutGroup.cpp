#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::layoutAll(const ObjectHost& host) {
    host.forEachObject([](GameObject& o) {
        if (auto* g = o.getComponent<LayoutGroup>(); g && g->enabled && o.activeInHierarchy()) g->apply();
    });
}

// Tries each column count and takes the widest cell that fits across and, through the aspect,
// down. Five 100x100 cells in 220x300 without spacing: one column allows 60, two columns (three
// rows) 100, three columns 73.3, so `cols` becomes 2.
void LayoutGroup::fit(int count, float innerW, float innerH, int& cols, Vec2& cell) const {
    const int most = std::max(1, std::min(cols, count));
    const float aspect = cellSize.y / cellSize.x;
    float best = -1;
    int bestRows = 0;
    for (int c = 1; c <= most; ++c) {
        const int rows = (count + c - 1) / c;
        float w = std::min(cellSize.x, (innerW - (c - 1) * spacing) / c);
        // A zero aspect means cells without height: the height sets no limit then, and dividing by
        // it must be avoided.
        if (aspect > 0) w = std::min(w, (innerH - (rows - 1) * rowSpacing) / rows / aspect);
        // Among the largest cells: the fewest rows, then the fewest columns (the fullest last row).
        if (w > best || (w == best && rows < bestRows)) {
            best = w;
            bestRows = rows;
            cols = c;
        }
    }
    // Padding and spacing can use up the whole rect; the cells then shrink to zero instead of
    // getting a negative size.
    best = std::max(best, 0.0f);
    cell = {best, best * aspect};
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
        // setTopLeft writes the size back into sizeDelta, so along a row or column an unset
        // preferred size reads the same on the next pass.
        Vec2 s = rt->sizeDelta;
        if (le && le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le && le->preferredHeight >= 0) s.y = le->preferredHeight;
        items.push_back({rt, s});
    }
    const float innerW = size.x - paddingLeft - paddingRight;
    const float innerH = size.y - paddingTop - paddingBottom;

    if (direction == Direction::Grid) {
        const int n = static_cast<int>(items.size());
        int cols = columns > 0 ? columns : 1;
        Vec2 cell = cellSize;
        // fit divides by the cell width and the row count, hence both checks.
        if (fitCells && n > 0 && cellSize.x > 0) fit(n, innerW, innerH, cols, cell);
        int rows = (n + cols - 1) / cols;
        float blockW = cols * cell.x + (cols - 1) * spacing;
        float blockH = rows * cell.y + (rows > 0 ? (rows - 1) * rowSpacing : 0);
        float x0 = paddingLeft + (center ? (innerW - blockW) * 0.5f : 0);
        float y0 = paddingTop + (center ? (innerH - blockH) * 0.5f : 0);
        const int lastRowCount = n - (rows - 1) * cols;
        // Half the width of the missing cells: 5 children in 3 columns of 100 with spacing 10
        // leave one gap, so the last row moves right by 55.
        const float lastRowShift = centerLastRow ? (cols - lastRowCount) * (cell.x + spacing) * 0.5f : 0;
        for (int i = 0; i < n; ++i) {
            int col = i % cols, row = i / cols;
            float x = x0 + col * (cell.x + spacing) + (row == rows - 1 ? lastRowShift : 0);
            items[i].rt->setTopLeft(x, y0 + row * (cell.y + rowSpacing), cell.x, cell.y);
        }
        return;
    }

    const bool horizontal = direction == Direction::Horizontal;
    float total = 0;
    for (auto& it : items) total += horizontal ? it.size.x : it.size.y;
    if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
    // Three children 50 wide with spacing 10 total 170; in an inner width of 300 a centred row
    // starts 65 past the left padding.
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
