// Lays out the active children of its object in a row, a column or a grid, in sibling order.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class ObjectHost;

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
    /// Grid only: picks the number of columns (1 to `columns`) that gives the largest cells
    /// with every child inside the rect, shrinking the cells (never growing them past
    /// `cellSize`, keeping its proportions). For a grid whose child count is known only at
    /// run time.
    bool fitCells = false;
    /// Grid only: an incomplete last row is centred under the full ones.
    bool centerLastRow = false;
    /// Centre the children as a block (else start at the top-left corner).
    bool center = true;
    /// Rows and columns: stretch children across the other axis.
    bool stretchCross = false;

    /// Lays out every active group of the loaded canvases, parents before children.
    static void layoutAll(const ObjectHost& host);
    void apply();

private:
    /// The columns (at most `cols`) and cell size of a fitted grid of `count` children.
    void fit(int count, float innerW, float innerH, int& cols, Vec2& cell) const;
};

} // namespace eng
