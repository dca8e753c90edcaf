// The rows of the question area.
#include "games/countmatch/CountMatchRows.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

// Places the question's pictures in a centred grid: Arrange() counts the visible children, and
// Cells() turns that count and the area's size into one square per picture.
std::vector<eng::Rect> CountMatchRows::Cells(int count, eng::Vec2 area) const {
    std::vector<eng::Rect> out;
    if (count <= 0 || PerRow <= 0) return out;
    const int columns = std::min(count, PerRow);
    // Rounds up: 7 pictures with 5 to a row make 2 rows.
    const int rows = (count + PerRow - 1) / PerRow;
    // The tightest of width, height and largest picture wins. For 7 pictures in 930 by 790 that is
    // min(186, 395, 297.7) = 186, so each picture is about 160 wide and the block starts 209 down.
    const float cell = std::min({area.x / static_cast<float>(columns), area.y / static_cast<float>(rows),
                                 Largest / Fill});
    const float side = cell * Fill;
    const float left = (area.x - cell * static_cast<float>(columns)) * 0.5f;
    const float top = (area.y - cell * static_cast<float>(rows)) * 0.5f;
    const float inset = (cell - side) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float col = static_cast<float>(i % PerRow), row = static_cast<float>(i / PerRow);
        out.push_back({left + col * cell + inset, top + row * cell + inset, side, side});
    }
    return out;
}

void CountMatchRows::Arrange() {
    auto* own = getComponent<eng::RectTransform>();
    if (!own) return;
    std::vector<eng::RectTransform*> shown;
    for (auto& child : gameObject().children())
        if (child->activeSelf() && !child->isDestroyed())
            if (auto* rt = child->getComponent<eng::RectTransform>()) shown.push_back(rt);
    // Counts only the collected children, so pictures already marked for removal leave no gaps.
    const std::vector<eng::Rect> cells = Cells(static_cast<int>(shown.size()), own->localSize());
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setTopLeft(cells[i].x, cells[i].y, cells[i].w, cells[i].h);
}
