// Lays the question's pictures out so a child can count them: rows of at most five, every
// picture the same size, none touching another, the block centred in the area.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class CountMatchRows : public eng::Component {
public:
    /// Pictures in a full row.
    int PerRow = 5;
    /// The largest picture, canvas pixels (the size of the picture files).
    float Largest = 256;
    /// Share of a cell the picture takes; the rest keeps pictures apart.
    float Fill = 0.86f;

    /// Where `count` pictures go in an area of `area` canvas pixels: top-left rects relative
    /// to the area, row by row. A last row that is not full starts under the first column,
    /// so the columns stay in line and a row of five reads as five.
    std::vector<eng::Rect> Cells(int count, eng::Vec2 area) const;

    /// Places the children of this object that are shown and not being removed.
    void Arrange();

    void lateUpdate() override { Arrange(); }
};
