// One frame's drawing kept as records, so that a frame which would look like the last one is
// neither drawn nor shown again.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/PixelBox.h"

struct SDL_Texture;

namespace eng {

class DamageArea;

/// One drawing call as it was made, in canvas pixels.
struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Rect, RoundedRect, Picture, Clip, NoClip };
    Kind kind = Kind::Rect;
    /// Where it lands (Clear: unused; Clip: the clip rectangle).
    Rect rect{};
    /// Rect and RoundedRect: the colour, the top one of a gradient; Picture: the tint;
    /// Clear: the letterbox bars.
    Color color{};
    /// RoundedRect: the bottom colour; Clear: the canvas background.
    Color bottom{};
    float radius = 0;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    /// Picture: the shown part in fractions of the picture, when `cropped`.
    Rect src{};
    bool cropped = false;
    bool flipX = false;
    /// Picture and RoundedRect: degrees clockwise on screen about the centre.
    float angle = 0;
    /// `rect` (and a rounded box's radius) already in target pixels, as they are drawn: a
    /// move too small to change a pixel then records the same command.
    bool pixels = false;

    /// Rect, RoundedRect or Picture (not a clear or a clip).
    bool drawsPixels() const { return kind == Kind::Rect || kind == Kind::RoundedRect || kind == Kind::Picture; }
    /// A shape or picture wholly transparent: drawing it changes no pixel.
    bool invisible() const {
        return drawsPixels() && color.a == 0 && (kind != Kind::RoundedRect || bottom.a == 0);
    }
    constexpr bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    /// The pixels a command may touch.
    using Bounds = std::function<PixelBox(const DrawCommand&)>;

    /// Where this frame differs from `before`: the bounds of the commands added and dropped and
    /// of those drawn under another clip, when every other command and the clear stay, in the
    /// same order (then drawing this list inside the area gives the whole new frame). False
    /// when the frame must be drawn whole.
    bool changedArea(const DrawList& before, const Bounds& bounds, DamageArea& area) const;

    void clear() { commands_.clear(); }
    void add(const DrawCommand& c) { commands_.push_back(c); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool operator==(const DrawList& o) const { return commands_ == o.commands_; }
    void swap(DrawList& o) { commands_.swap(o.commands_); }

private:
    std::vector<DrawCommand> commands_;
};

} // namespace eng
