// For software drawing: each picture resampled once to the size it is drawn at, so a frame
// copies pixels instead of stretching every picture again.
#pragma once
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace eng {

class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    /// The part `src` of `texture` (a streaming texture) resampled to `w` x `h`, made on first
    /// use; nullptr when it cannot be made (then draw the original scaled).
    SDL_Texture* get(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
    /// Drops every copy made from `texture` (call before destroying it).
    void forget(SDL_Texture* texture);
    /// Frees copies not drawn for a while; `frame` counts up.
    void endFrame(unsigned frame);
    /// Frees the copies last drawn before frame `since`.
    void dropUnused(unsigned since);

private:
    SDL_Renderer* renderer_;
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Copy {
        SDL_Texture* texture = nullptr;
        unsigned lastUsed = 0;
        long long pixels = 0;
    };
    template <class Drop> void dropIf(Drop drop);

    std::map<Key, Copy> copies_;
    long long pixels_ = 0;
    unsigned frame_ = 0;
};

} // namespace eng
