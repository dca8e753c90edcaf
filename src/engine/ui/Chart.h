// A small chart of a series of days: a bar per value (its height the value's share of the
// chart) or a line through the values, on a rounded card with faint guide lines. A negative
// value is a day without data: no bar, and the line leaves a gap.
#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

class Chart : public Graphic {
public:
    enum class Kind { Bars, Line };

    Kind kind = Kind::Bars;
    /// 0..1 each (kept in range when drawn), oldest first; negative for no value.
    std::vector<float> values;
    /// The card behind the chart and its guide lines (at a quarter, half and three quarters).
    Color background{255, 255, 255, 255};
    Color guides{0, 0, 0, 28};
    /// Space between the card's edge and the plot, canvas pixels.
    float padding = 18;
    /// Line thickness and the dot at each value, canvas pixels.
    float lineWidth = 7;

    void draw(Renderer& renderer, const Rect& rect, float alpha) override;

    /// Where value `index` sits in `plot` (the centre of its bar, and its height).
    static Vec2 pointOf(const Rect& plot, std::size_t count, std::size_t index, float value);
};

} // namespace eng
