// Rounded rectangles from cached pieces (a disc per radius for the corners, a strip per
// gradient) and plain fills between them, instead of a triangle fan built on every draw.
#pragma once
#include <cstddef>
#include <map>
#include <tuple>

#include "engine/Math.h"
#include "engine/render/PixelBox.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace eng {

class RoundedRects {
public:
    explicit RoundedRects(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RoundedRects();
    RoundedRects(const RoundedRects&) = delete;
    RoundedRects& operator=(const RoundedRects&) = delete;

    /// Fills the pixels whose centres lie in the box (target pixels) with corners of `radius`
    /// target pixels, from `top` to `bottom` down the box.
    void fill(float x, float y, float w, float h, float radius, Color top, Color bottom);
    /// Whether `fill` with these arguments writes every pixel of `box` opaque (then nothing
    /// drawn there before it shows).
    static bool covers(const PixelBox& box, float x, float y, float w, float h, float radius, Color top, Color bottom);
    /// A plain rectangle; opaque colours are written without blending.
    void fillBox(const SDL_Rect& box, Color c);
    /// Frees the gradient strips not drawn for a while; `frame` counts up.
    void endFrame(unsigned frame);
    /// Frees every piece not drawn since frame `frame`.
    void dropUnusedSince(unsigned frame);
    /// Pixel bytes of the pieces held now (tests, benchmarks).
    std::size_t heldBytes() const { return heldBytes_; }
    /// Above this many pixel bytes the pieces drawn in one frame only and not in the last few
    /// are freed at the end of a frame, largest first: a fading, growing shape asks for a new
    /// piece every frame and never draws one again.
    static constexpr std::size_t kBudgetBytes = 1u << 20;
    /// Pieces drawn in this many recent frames are kept whatever they weigh.
    static constexpr unsigned kRecentFrames = 2;

private:
    /// A disc of `radius` in colour `c` (its alpha in every pixel inside), so that its corners
    /// are plain copies: tinting a white disc sends each pixel through SDL's slowest blend.
    SDL_Texture* disc(int radius, Color c);
    SDL_Texture* strip(int radius, int height, Color top, Color bottom);
    void copy(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst);
    /// Draws column `column` of `t` (`height` rows) across `dst`, as wide as it is.
    void stretchColumn(SDL_Texture* t, int column, int height, const SDL_Rect& dst);

    SDL_Renderer* renderer_;
    struct Piece {
        SDL_Texture* texture = nullptr;
        unsigned lastUsed = 0;
        std::size_t bytes = 0;
        /// Drawn in more than one frame: worth keeping over one that was not.
        bool reused = false;
    };
    /// Frees the pieces last drawn before frame `before`.
    template <class Map> void dropOlder(Map& pieces, unsigned before);
    /// Frees pieces drawn once, before frame `recent`, largest first, until within the budget.
    void trim(unsigned recent);
    void rearm();
    std::map<std::pair<int, unsigned>, Piece> discs_;
    using StripKey = std::tuple<int, int, unsigned, unsigned>;
    std::map<StripKey, Piece> strips_;
    unsigned frame_ = 0;
    std::size_t heldBytes_ = 0;
    std::size_t trimAbove_ = kBudgetBytes;
};

} // namespace eng
