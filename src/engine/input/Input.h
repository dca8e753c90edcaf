// Pointer (mouse and touch as one) and key input: events queued by the backend or the driver, read per frame.
#pragma once
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class Key { Escape, Enter, Space, Left, Right, Up, Down, F1, Other };

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp } type;
    Vec2 position{}; // canvas pixels
    Key key = Key::Other;
};

class Input {
public:
    // Filled by the backend or the automation driver; handled on the next frame.
    void pushPointerDown(Vec2 canvas) { queue_.push_back({InputEvent::Type::PointerDown, canvas}); }
    void pushPointerUp(Vec2 canvas) { queue_.push_back({InputEvent::Type::PointerUp, canvas}); }
    void pushPointerMove(Vec2 canvas) { queue_.push_back({InputEvent::Type::PointerMove, canvas}); }
    void pushKeyDown(Key k) { queue_.push_back({InputEvent::Type::KeyDown, {}, k}); }
    void pushKeyUp(Key k) { queue_.push_back({InputEvent::Type::KeyUp, {}, k}); }

    /// Takes the queued events as this frame's events.
    void beginFrame();
    const std::vector<InputEvent>& frameEvents() const { return frame_; }

    /// The pointer went down / up during this frame.
    bool pointerDown() const { return down_; }
    bool pointerUp() const { return up_; }
    bool pointerHeld() const { return held_; }
    /// Last pointer position, canvas pixels.
    Vec2 pointerPosition() const { return position_; }
    bool keyDown(Key k) const;
    bool keyHeld(Key k) const;

private:
    std::vector<InputEvent> queue_, frame_;
    std::vector<Key> held_keys_;
    bool down_ = false, up_ = false, held_ = false;
    Vec2 position_{};
};

/// A pointer event as widgets see it.
struct PointerEvent {
    Vec2 position;      // canvas pixels
    Vec2 pressPosition; // where the pointer went down
    Vec2 delta;         // movement since the last event
};

} // namespace eng
