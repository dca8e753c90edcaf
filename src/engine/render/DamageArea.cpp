#include "engine/render/DamageArea.h"

#include <algorithm>

namespace eng {
namespace {
PixelBox joined(const PixelBox& a, const PixelBox& b) {
    PixelBox j = a;
    j.add(b);
    return j;
}

/// Pixels drawn in vain when `a` and `b` are drawn as one box, less the cost of a box saved.
long long mergeCost(const PixelBox& a, const PixelBox& b) {
    return joined(a, b).area() - a.area() - b.area() - DamageArea::kBoxCost;
}
} // namespace

void DamageArea::add(const PixelBox& b) {
    if (b.empty()) return;
    boxes_.push_back(b);
    settle();
}

void DamageArea::add(const DamageArea& o) {
    for (const PixelBox& b : o.boxes_) boxes_.push_back(b);
    settle();
}

void DamageArea::settle() {
    for (;;) {
        std::size_t bi = 0, bj = 0;
        long long best = 0;
        bool found = false;
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                const long long cost = mergeCost(boxes_[i], boxes_[j]);
                // Overlapping boxes always merge: each pixel is then drawn once.
                const bool cheaper = cost <= 0 || boxes_[i].overlaps(boxes_[j]);
                if ((cheaper || boxes_.size() > kMaxBoxes) && (!found || cost < best)) {
                    bi = i, bj = j, best = cost, found = true;
                }
            }
        if (!found) return;
        boxes_[bi].add(boxes_[bj]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

void DamageArea::clipTo(const PixelBox& bounds) {
    for (PixelBox& b : boxes_)
        b = {std::max(b.x0, bounds.x0), std::max(b.y0, bounds.y0), std::min(b.x1, bounds.x1), std::min(b.y1, bounds.y1)};
    std::erase_if(boxes_, [](const PixelBox& b) { return b.empty(); });
}

long long DamageArea::area() const {
    long long sum = 0;
    for (const PixelBox& b : boxes_) sum += b.area();
    return sum;
}

bool DamageArea::overlaps(const PixelBox& b) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const PixelBox& d) { return d.overlaps(b); });
}

} // namespace eng
