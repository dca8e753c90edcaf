// Which object standing in the world a finger has just put down on: for games whose figures fly
// about in the world (bubbles, things to collect) rather than sit on the canvas as buttons.
#pragma once
#include <string>

namespace eng {
class Collider2D;
class Engine;
} // namespace eng

class WorldPress {
public:
    /// The collider tagged `tag` under a press that began this frame, seen through the main
    /// camera; none without a press, a camera or such a collider, and none when a widget (a
    /// button, a panel, the pause menu) lies over the point: the press is the widget's.
    static eng::Collider2D* pressed(eng::Engine& engine, const std::string& tag);
};
