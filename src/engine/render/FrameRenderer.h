// Draws one frame: the world seen by the main camera, world canvases, screen canvases, debug GUI.
#pragma once

namespace eng {

class Gui;
class ObjectHost;
class Renderer;

class FrameRenderer {
public:
    /// Draws the objects `host` runs, then what `gui` was asked for this frame.
    static void draw(const ObjectHost& host, Gui& gui, Renderer& renderer);
};

} // namespace eng
