// Where a frame changed, as a few rectangles: two small changes far apart stay two small
// areas instead of one box over most of the screen.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/PixelBox.h"

namespace eng {

class DamageArea {
public:
    /// More rectangles than this are merged, the pair that grows least first.
    static constexpr std::size_t kMaxBoxes = 8;
    /// What one rectangle more costs (setting a clip, walking the frame's list again), in pixels.
    static constexpr long long kBoxCost = 64LL * 64;

    /// Adds `b`, merged with the rectangles it overlaps or lies so close to that one box costs less.
    void add(const PixelBox& b);
    void add(const DamageArea& o);
    /// Keeps only what lies inside `bounds`.
    void clipTo(const PixelBox& bounds);
    void clear() { boxes_.clear(); }
    bool empty() const { return boxes_.empty(); }
    /// The pixels covered (the rectangles do not overlap each other's merged outline).
    long long area() const;
    const std::vector<PixelBox>& boxes() const { return boxes_; }
    bool overlaps(const PixelBox& b) const;

private:
    /// Merges rectangles while any pair is cheaper as one, or there are too many.
    void settle();

    std::vector<PixelBox> boxes_;
};

} // namespace eng
