// A grid that fits its cells to however many children it has, with the last row centred.
#include <gtest/gtest.h>

#include <string>

#include "engine/UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace {

class LayoutGroupTest : public UiFixture {
  protected:
    /// A 1000 x 900 fitted grid of at most four columns of 300-pixel cells, with `n` children.
    eng::GameObject& grid(int n) {
        eng::GameObject& g = widget("Grid", nullptr, {40, 100, 1000, 900});
        auto& layout = g.addComponent<eng::LayoutGroup>();
        layout.direction = eng::LayoutGroup::Direction::Grid;
        layout.cellSize = {300, 300};
        layout.columns = 4;
        layout.spacing = layout.rowSpacing = 20;
        layout.fitCells = true;
        layout.centerLastRow = true;
        for (int i = 0; i < n; ++i) widget(std::to_string(i), &g, {0, 0, 10, 10});
        layout.apply();
        return g;
    }
};

TEST_F(LayoutGroupTest, FittedCellsAreAsLargeAsAllowedWithEveryChildInside) {
    struct Case {
        int children;
        float cell;
        int firstRow;
    };
    const Case cases[] = {
        {1, 300, 1},  {3, 300, 3}, // one row: as many columns as full-size cells allow
        {4, 300, 2},               // two by two: as large as three and one, and fuller
        {6, 300, 3},               // two rows of three beat four cells of 235
        {13, 210, 4},              // four rows of four
    };
    for (const Case& c : cases) {
        eng::GameObject& g = grid(c.children);
        const eng::Rect area = rectOf(g);
        int firstRow = 0;
        for (int i = 0; i < c.children; ++i) {
            const eng::Rect r = rectOf(*g.child(i));
            EXPECT_FLOAT_EQ(r.w, c.cell) << c.children << " children";
            EXPECT_FLOAT_EQ(r.h, c.cell) << c.children << " children";
            EXPECT_TRUE(area.contains({r.x, r.y}) && area.contains({r.x + r.w, r.y + r.h}))
                << "child " << i << " of " << c.children << " outside the grid";
            firstRow += r.y == rectOf(*g.child(0)).y;
        }
        EXPECT_EQ(firstRow, c.firstRow) << c.children << " children";
        engine.destroy(g);
        frames();
    }
}

TEST_F(LayoutGroupTest, AnIncompleteLastRowIsCentredUnderTheFullOnes) {
    // Three, three and one: the one sits under the middle of the rows above.
    eng::GameObject& g = grid(7);
    EXPECT_FLOAT_EQ(rectOf(*g.child(6)).x, rectOf(*g.child(1)).x);
    EXPECT_GT(rectOf(*g.child(6)).y, rectOf(*g.child(3)).y);
    EXPECT_GT(rectOf(*g.child(3)).y, rectOf(*g.child(0)).y);
}

} // namespace
