// One frame's drawing kept as records, so that a frame which would look like the last one is
// neither drawn nor shown again.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

struct SDL_Texture;

namespace eng {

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
    float angle = 0;

    constexpr bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    void clear() { commands_.clear(); }
    void add(const DrawCommand& c) { commands_.push_back(c); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool operator==(const DrawList& o) const { return commands_ == o.commands_; }
    void swap(DrawList& o) { commands_.swap(o.commands_); }

private:
    std::vector<DrawCommand> commands_;
};

} // namespace eng
