// Immediate-mode debug GUI: buttons, boxes and labels drawn on top of everything (ads test mode, frame time).
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Input;
class ObjectHost;
class Renderer;

class Gui {
public:
    /// Runs the onGUI hooks of the objects `host` runs; buttons read `input`.
    Gui(const ObjectHost& host, const Input& input) : host_(host), input_(input) {}

    /// Screen size in GUI pixels (the canvas size).
    int screenWidth() const;
    int screenHeight() const;

    /// A button; true on the frame it is clicked (only while enabled).
    bool button(const Rect& r, const std::string& text);
    void box(const Rect& r, const std::string& text);
    /// Text at the top-left of `r`.
    void label(const Rect& r, const std::string& text, float fontSize, Color color);
    /// Later elements are drawn and clickable only while enabled.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setBackgroundColor(Color c) { background_ = c; }

    /// Runs every component's onGUI for this frame (called by the engine).
    void runFrame();
    /// Draws what the last frame's onGUI calls asked for.
    void draw(Renderer& renderer);

    struct Command {
        enum class Kind { Button, Box, Label } kind;
        Rect rect;
        std::string text;
        Color background;
        Color textColor;
        float fontSize;
        bool enabled;
    };
    const std::vector<Command>& commands() const { return commands_; }

private:
    const ObjectHost& host_;
    const Input& input_;
    std::vector<Command> commands_;
    bool enabled_ = true;
    Color background_{60, 60, 70, 220};
};

} // namespace eng
