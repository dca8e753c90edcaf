// What the application loop needs from a platform: events in, frames out, the frame duration.
#pragma once

namespace eng {

class Engine;
class Renderer;

class Backend {
public:
    virtual ~Backend() = default;
    /// Moves platform events into the engine's input; false when the window was closed.
    virtual bool pumpEvents(Engine& engine) = 0;
    /// Unscaled duration of the frame about to run, seconds.
    virtual float frameTime() = 0;
    /// The renderer to draw into (created on first use), or nullptr when none can be made.
    virtual Renderer* renderer() = 0;
    /// Whether each frame is drawn and shown (a window) or drawn only on request (headless).
    virtual bool presentsFrames() const = 0;
    virtual void present() = 0;
    /// Waits for the next frame's turn (a window: 1/60 s after the last frame began, unless
    /// presenting already waited for the display).
    virtual void pace() {}
    /// Waits until a platform event arrives or `seconds` pass (a window; headless returns).
    virtual void waitForEvent(double seconds) { (void)seconds; }
};

} // namespace eng
