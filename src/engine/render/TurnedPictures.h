// For software drawing: turned (and mirrored) pictures from copies made once per size and angle
// step, so a frame blits pixels instead of resampling and turning the picture again.
#pragma once
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace eng {

class TurnedPictures {
public:
    explicit TurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedPictures();
    TurnedPictures(const TurnedPictures&) = delete;
    TurnedPictures& operator=(const TurnedPictures&) = delete;

    /// A picture turned and placed: the copy and where its top-left corner goes.
    struct Placed {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// The part `src` of `texture` drawn at `x`, `y` (target pixels) as `w` x `h`, turned by
    /// `angle` degrees clockwise about its centre and mirrored when `flipX`; the angle is taken
    /// to the nearest step whose turn moves no corner by more than a quarter pixel. Empty when
    /// no copy can be made (then draw it the usual way).
    Placed get(SDL_Texture* texture, const SDL_Rect& src, float x, float y, float w, float h, float angle, bool flipX);
    /// The angle `angle` is drawn at for a picture of `w` x `h` target pixels.
    static float stepped(float angle, float w, float h);
    /// Drops every copy made from `texture` (call before destroying it).
    void forget(SDL_Texture* texture);
    /// Frees copies not drawn for a while; `frame` counts up, and `drew` tells whether this
    /// frame was drawn (a still frame between two draws does not part them).
    void endFrame(unsigned frame, bool drew);

private:
    SDL_Renderer* renderer_;
    using Key = std::tuple<SDL_Texture*, int, int, int, int, float, float, float, bool>;
    struct Copy {
        SDL_Texture* texture = nullptr;
        /// The copy's size, and where in it the picture's unturned top-left corner lies.
        int w = 0, h = 0, padX = 0, padY = 0;
        unsigned lastUsed = 0;
    };
    SDL_Texture* make(SDL_Texture* texture, const SDL_Rect& src, const Copy& at, float w, float h, float angle,
                      bool flipX);
    template <class Drop> void dropIf(Drop drop);

    /// The draw each picture at each size was last asked for in: a size seen only once (a
    /// particle shrinking as it spins) is drawn the usual way, a copy would serve no second draw.
    using SizeKey = std::tuple<SDL_Texture*, int, int, int, int, float, float>;
    std::map<SizeKey, unsigned> sizes_;
    std::map<Key, Copy> copies_;
    long long pixels_ = 0;
    unsigned frame_ = 0;
    unsigned draws_ = 0;
};

} // namespace eng
