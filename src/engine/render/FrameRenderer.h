// Draws one frame: the world seen by the main camera, world canvases, screen canvases, debug GUI.
#pragma once

namespace eng {

class Engine;
class Renderer;

class FrameRenderer {
public:
    static void draw(Engine& engine, Renderer& renderer);
};

} // namespace eng
