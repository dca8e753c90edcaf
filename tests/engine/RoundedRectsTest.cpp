// Rounded-rectangle pieces stay near their byte budget without freeing what is drawn again.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/RoundedRects.h"

using namespace eng;

namespace {

class RoundedRectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    static std::size_t discBytes(int radius) { return 16u * static_cast<std::size_t>(radius) * radius; }
    static void circle(RoundedRects& rects, float r, Color c) { rects.fill(0, 0, 2 * r, 2 * r, r, c, c); }
    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(RoundedRectsTest, AShapeGrowingAndFadingEveryFrameStaysNearTheBudget) {
    RoundedRects rects(renderer_);
    const Color card{30, 120, 200, 255};
    for (unsigned frame = 0; frame < 100; ++frame) {
        // A burst: a new radius and alpha each frame; a card shown at once, then now and then.
        const int r = 200 + static_cast<int>(frame);
        circle(rects, static_cast<float>(r), Color{255, 255, 255, static_cast<Uint8>(250 - 2 * frame)});
        if (frame < 2 || frame % 5 == 0) rects.fill(600, 600, 300, 200, 40, card, card);
        rects.endFrame(frame + 1);
        // Held: within the budget and some, but never more than a few frames of the burst.
        EXPECT_LE(rects.heldBytes(), 2 * RoundedRects::kBudgetBytes + discBytes(r) + discBytes(r - 1))
            << "frame " << frame;
    }
    // The card's corners, drawn again and again, were kept all along, and draw as before.
    const std::size_t held = rects.heldBytes();
    SDL_FillRect(surface_, nullptr, 0);
    rects.fill(600, 600, 300, 200, 40, card, card);
    EXPECT_EQ(rects.heldBytes(), held);
    EXPECT_EQ(pixel(601, 650), 0xFF1E78C8u);
    EXPECT_EQ(pixel(600, 600), 0u);
}

TEST_F(RoundedRectsTest, APieceDrawnOnceWithinTheBudgetIsKept) {
    RoundedRects rects(renderer_);
    circle(rects, 50, Color{255, 0, 0, 255});
    const std::size_t held = rects.heldBytes();
    EXPECT_EQ(held, discBytes(50));
    for (unsigned frame = 1; frame <= 60; ++frame) rects.endFrame(frame);
    EXPECT_EQ(rects.heldBytes(), held);
}

} // namespace
