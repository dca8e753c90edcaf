// Draws canvas-space shapes, pictures and text through SDL_Renderer, letterboxed into its target.
// A frame is recorded between beginFrame and endFrame and drawn only when it differs from the
// last one drawn.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DamageArea.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace eng {

class RoundedRects;
class ScaledPictures;
class TurnedPictures;

class Renderer {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        /// The picture's own size (its file's), whatever size it is kept at.
        int width = 0;
        int height = 0;
        /// The texture's size when it is kept smaller than the file (0: the same).
        int keptW = 0, keptH = 0;
    };

    /// Wraps a renderer drawing into a target of `targetW` x `targetH` pixels. Owns both
    /// `renderer` and `surface` (the offscreen target, if any).
    Renderer(SDL_Renderer* renderer, int targetW, int targetH, int canvasW, int canvasH, SDL_Surface* surface = nullptr);
    /// A software renderer drawing into memory, for headless screenshots.
    static std::unique_ptr<Renderer> offscreen(int width, int height, int canvasW, int canvasH);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Call when the window changes size: recomputes the letterbox.
    void resize(int targetW, int targetH);
    /// Target pixels per canvas pixel.
    float scale() const { return scale_; }
    int targetWidth() const { return targetW_; }
    /// A target pixel back to canvas pixels (undoing the letterbox).
    Vec2 targetToCanvas(Vec2 target) const { return {(target.x - offsetX_) / scale_, (target.y - offsetY_) / scale_}; }
    int targetHeight() const { return targetH_; }

    /// Starts recording a frame that clears the target: `bars` outside the canvas, `background`
    /// inside it. Drawing calls outside a frame draw at once.
    void beginFrame(Color bars, Color background);
    void fillRect(const Rect& r, Color c);
    /// Rounded rectangle with a vertical gradient from `top` to `bottom`, turned by `angle`
    /// degrees clockwise on screen about its centre (the gradient turns with it).
    void fillRoundedRect(const Rect& r, float radius, Color top, Color bottom, float angle = 0);
    void fillRoundedRect(const Rect& r, float radius, Color c) { fillRoundedRect(r, radius, c, c); }
    void fillCircle(Vec2 center, float radius, Color c);
    /// Draws a picture into `dst` (canvas), tinted, turned by `angle` degrees clockwise on
    /// screen, showing only the part `src` (fractions 0..1 of the picture) when given.
    void drawPicture(const Picture& p, const Rect& dst, Color tint, float angle = 0, bool flipX = false,
                     const Rect* src = nullptr);
    /// A packaged picture by resource path ("Sprites/coin"), cached; empty when missing, not a
    /// plain file, larger than kMaxPictureSide on a side or unreadable (logged once). Valid for
    /// the frame being recorded: a picture not asked for during kPictureKeepFrames frames is
    /// freed, and read again when it is next asked for.
    const Picture& picture(const std::string& resourcePath);
    static constexpr unsigned kPictureKeepFrames = 120;
    /// How many times a picture is halved when it is read: pictures are drawn no larger than
    /// their files on the canvas, so where a canvas pixel is half a target pixel or less, the
    /// full-size pixels would only ever be thrown away by the resampling (software drawing).
    int pictureHalvings() const;
    /// Pictures held decoded now (tests, benchmarks).
    std::size_t picturesHeld() const;
    /// Text pictures held now (tests).
    std::size_t textsHeld() const { return texts_.size(); }
    /// How many frames a new screen (a frame mostly of pictures and texts the last did not
    /// show) is given to ask for what it shows before what only the last screen drew is freed,
    /// so that the two do not stay side by side for seconds.
    static constexpr unsigned kNewScreenFrames = 10;
    /// The largest side a packaged picture may have, as for the road maps.
    static constexpr std::uint32_t kMaxPictureSide = 4096;
    static constexpr std::size_t kMaxPictureBytes = 64u << 20;
    /// A line of text, cached by its content; valid until `generation()` changes.
    /// White glyphs (tint them when drawing).
    const Picture& text(const std::string& font, int pixelSize, bool bold, const std::string& utf8);
    /// Changes whenever cached text pictures were freed.
    unsigned generation() const { return generation_; }
    /// Pixel size of `utf8` in `font` (target pixels).
    Vec2 measure(const std::string& font, int pixelSize, bool bold, const std::string& utf8) const;
    /// Where the ink of `utf8` lies in the picture text() makes of it: target pixels from its
    /// top-left corner (glyph boxes, kerning left out). Empty without the font or glyphs.
    Rect inkBox(const std::string& font, int pixelSize, bool bold, const std::string& utf8) const;

    /// Whether nothing drawn inside `r` (canvas), turned about its centre when `turned`, could
    /// show: it lies wholly outside the target or the current clip.
    bool hidden(const Rect& r, bool turned = false) const;

    /// Clips drawing to `r` (intersected with the current clip) until popClip.
    void pushClip(const Rect& r);
    void popClip();

    /// Ends a frame: draws it into the target unless it is the frame drawn last (see
    /// frameChanged), then frees text pictures not used for a while.
    void endFrame();
    /// Whether the last endFrame drew something new, i.e. whether there is anything to present.
    bool frameChanged() const { return changed_; }
    /// Whether something was drawn since the last present (a screenshot draws too).
    bool presentPending() const { return !unshown_.empty(); }
    /// The next frame is drawn even if it looks like the last (the target lost its pixels).
    void invalidate() { drawn_.clear(); drawnValid_ = false; }
    /// Frames drawn into the target so far (tests, benchmarks).
    unsigned framesDrawn() const { return framesDrawn_; }
    /// Where the last frame drawn was drawn: the whole target, or the rectangles that changed.
    const DamageArea& lastDrawnArea() const { return lastDrawn_; }
    /// Presents that sent pixels to the window so far (benchmarks).
    unsigned windowUpdates() const { return windowUpdates_; }
    /// Whether drawing happens on the CPU (SDL's software renderer).
    bool software() const { return software_; }
    void present();
    /// Saves what has been drawn so far as a PNG; false (logged) on failure.
    bool saveScreenshot(const std::string& path);
    /// Colour of one target pixel of what has been drawn (tests).
    Color pixelAt(int x, int y);

    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct Box {
        float x, y, w, h;
    };
    Box toTarget(const Rect& r) const;
    /// Where a recorded command lands, in target pixels.
    Box targetBox(const DrawCommand& c) const;
    /// The command as the pixels it covers (software drawing).
    DrawCommand inPixels(const DrawCommand& c) const;
    void applyClip();
    void record(const DrawCommand& c);
    void setClip(const SDL_Rect* clip);
    PixelBox boundsOf(const DrawCommand& c) const;
    PixelBox boundsOf(const Rect& r, bool turned) const;
    PixelBox boundsOf(Box b, bool turned) const;
    void execute(const DrawCommand& c);
    void executeClear(Color bars, Color background);
    void executePicture(const DrawCommand& c);
    void executeTurnedRoundedRect(const DrawCommand& c);
    /// Whether `c` writes every pixel of `box` opaque.
    bool covers(const DrawCommand& c, const PixelBox& box) const;
    /// The last command that covers all of `box`, drawn under no clip smaller than it: the
    /// pixel commands before it need not be drawn there (0 when there is none).
    std::size_t firstShown(const PixelBox& box) const;
    void destroyText(SDL_Texture* t);
    /// Frees the pictures and texts not asked for in more than that many frames.
    void dropUnused(unsigned pictureKeep, unsigned textKeep);
    /// Whether the frame recorded shows mostly other pictures and texts than the one drawn.
    bool newScreen() const;
    void dropPicture(SDL_Texture* t);
    /// Whether the frame drawn last draws `t`.
    bool onScreen(const SDL_Texture* t) const;
    /// The halvings the pictures held were read with.
    int halvings_ = 0;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    int targetW_, targetH_, canvasW_, canvasH_;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
    std::vector<Rect> clips_;
    struct PictureEntry {
        Picture picture;
        unsigned lastUsed = 0;
    };
    std::map<std::string, PictureEntry> pictures_;
    struct TextEntry {
        Picture picture;
        unsigned lastUsed = 0;
    };
    std::map<std::string, TextEntry> texts_;
    unsigned frame_ = 0;
    unsigned generation_ = 0;
    /// The first frame of the screen shown now, and the frame when what it did not draw goes.
    unsigned screenFrom_ = 0;
    unsigned sweepAt_ = ~0u;
    bool software_ = false;
    bool recording_ = false;
    bool changed_ = false;
    bool drawnValid_ = false;
    /// While a frame is drawn: whether only the changed area is drawn again, and the one of
    /// its rectangles being drawn.
    bool limited_ = false;
    PixelBox drawing_;
    /// Everything drawn since the last present.
    DamageArea unshown_;
    DamageArea lastDrawn_;
    unsigned framesDrawn_ = 0;
    unsigned windowUpdates_ = 0;
    DrawList recorded_;
    DrawList drawn_;
    std::unique_ptr<RoundedRects> rounded_;
    std::unique_ptr<ScaledPictures> scaled_;
    std::unique_ptr<TurnedPictures> turned_;
};

} // namespace eng
