// Lays out the active children of its object in a row, a column or a grid, in sibling order.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Engine;

class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal, Vertical, Grid };
    Direction direction = Direction::Horizontal;
    float spacing = 0;
    /// Grid only: vertical spacing between rows.
    float rowSpacing = 0;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    /// Grid only: cell size and the number of columns.
    Vec2 cellSize{100, 100};
    int columns = 1;
    /// Centre the children as a block (else start at the top-left corner).
    bool center = true;
    /// Rows and columns: stretch children across the other axis.
    bool stretchCross = false;

    /// Lays out every active group of the loaded canvases, parents before children.
    static void layoutAll(const Engine& engine);
    void apply();
};

} // namespace eng
