// A text label with Turkish letters and a minimal rich text (<b>, <color=#RRGGBB>); its layout is cached.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct TextStyle;

class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    Label() { raycastTarget = false; }

    std::string text;
    /// Canvas pixels.
    float fontSize = 64;
    /// A font of the packaged fonts folder by name ("FontAwesome"); empty is the game's text font.
    std::string font;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    /// Shrinks the text (down to `minFontSize`) until it fits the rect.
    bool bestFit = false;
    float minFontSize = 24;
    /// A soft shadow under the letters, canvas pixels (0 = none).
    float shadowOffset = 0;
    Color shadowColor{0, 0, 0, 70};
    /// Centres the ink of a one-line text in the rect instead of its line box: for a symbol of
    /// an icon font, which sits on the baseline like a letter and would stand off-centre.
    bool centerInk = false;
    /// Above 0, a text of one run (a symbol) takes the letter size at which its ink's larger side
    /// is this many canvas pixels, in place of fontSize: the symbols of an icon font differ in
    /// ink at one letter size, so a row of them sized so stands even.
    float inkSize = 0;

    /// Takes the size, colour, alignment, fitting and shadow of `style`.
    void setStyle(const TextStyle& style);

    void draw(Renderer& renderer, const Rect& rect, float alpha) override;

    struct Run {
        std::string text;
        Color color;
        bool bold;
    };
    /// Splits rich text into runs; `base` is the colour outside <color> tags.
    static std::vector<Run> parse(const std::string& rich, Color base);

private:
    struct Piece {
        std::string text;
        bool bold;
        Color color;
        float x, y; // target pixels from the rect's top-left
        const Renderer::Picture* picture;
        int px; // the letters' size in target pixels
    };
    void layout(Renderer& r, const Rect& rect);

    /// What the cached layout was made from: compared field by field, so that a frame whose
    /// labels did not change formats nothing.
    struct LayoutKey {
        std::string text;
        float fontSize, w, h, scale, inkSize;
        Align align;
        VAlign valign;
        bool wrap, bestFit, centerInk;
        std::uint8_t r, g, b;
        std::string font;
        bool operator==(const LayoutKey&) const = default;
    };
    bool layoutIsFor(const Rect& rect, const Renderer& r) const;

    LayoutKey cachedKey_{};
    const Renderer* cachedRenderer_ = nullptr;
    unsigned cachedGeneration_ = 0;
    /// Draws since the pieces' pictures were last asked for: the renderer frees a text picture
    /// nobody asked for in a while, even one still shown.
    unsigned drawsSinceAsked_ = 0;
    std::vector<Piece> pieces_;
};

/// How a label writes: letter size in canvas pixels, colour, alignment, shrinking to fit and a
/// shadow under the letters. The defaults are a label's own.
struct TextStyle {
    float size = 64;
    Color color{255, 255, 255, 255};
    /// A packaged font by name; empty is the game's text font.
    std::string font{};
    Label::Align align = Label::Align::Center;
    /// Shrinks the text (down to `minSize`) until it fits the rect.
    bool bestFit = false;
    float minSize = 24;
    /// Canvas pixels below the letters (0 = no shadow).
    float shadow = 0;
    Color shadowColor{0, 0, 0, 70};
    /// Centre the ink rather than the line (symbols of an icon font).
    bool centerInk = false;
    /// Above 0, the larger side of a symbol's ink in canvas pixels, in place of `size`.
    float inkSize = 0;
};

} // namespace eng
