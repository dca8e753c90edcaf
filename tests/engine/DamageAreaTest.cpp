// Changed areas stay a few rectangles that never overlap and cover every change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DamageArea.h"

using namespace eng;

namespace {

bool covers(const DamageArea& a, const PixelBox& b) {
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            if (!a.overlaps({x, y, x + 1, y + 1})) return false;
    return true;
}

TEST(DamageAreaTest, KeepsFarChangesApartAndJoinsOverlappingOrNearOnes) {
    struct Case {
        const char* what;
        std::vector<PixelBox> added;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"two corners of the screen", {{0, 0, 40, 40}, {500, 900, 540, 960}}, 2},
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 150, 150}}, 1},
        {"side by side, cheaper as one", {{0, 0, 100, 100}, {101, 0, 200, 100}}, 1},
        {"a third joining two apart", {{0, 0, 100, 20}, {400, 0, 500, 20}, {90, 0, 410, 20}}, 1},
        {"empty boxes", {{10, 10, 10, 50}, {0, 0, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        DamageArea a;
        for (const PixelBox& b : c.added) a.add(b);
        EXPECT_EQ(a.boxes().size(), c.boxes) << c.what;
        for (const PixelBox& b : c.added)
            if (!b.empty()) {
                EXPECT_TRUE(covers(a, b)) << c.what;
            }
    }
}

TEST(DamageAreaTest, ManyScatteredChangesAreMergedIntoAFewDisjointBoxes) {
    DamageArea a;
    std::vector<PixelBox> added;
    for (int i = 0; i < 30; ++i) {
        const PixelBox b{(i * 137) % 500, (i * 71) % 900, (i * 137) % 500 + 12, (i * 71) % 900 + 12};
        added.push_back(b);
        a.add(b);
    }
    EXPECT_LE(a.boxes().size(), DamageArea::kMaxBoxes);
    for (const PixelBox& b : added) EXPECT_TRUE(covers(a, b));
    for (std::size_t i = 0; i < a.boxes().size(); ++i)
        for (std::size_t j = i + 1; j < a.boxes().size(); ++j) EXPECT_FALSE(a.boxes()[i].overlaps(a.boxes()[j]));
}

} // namespace
