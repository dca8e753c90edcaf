// Layout of the war game: the sky and ground, the hero on the left, the enemy spawner on the
// right, the screen edges, the progress bar, the question with its four answer buttons, the
// division layout and the shared in-game bar, pause menu and result screen.
#pragma once

namespace eng {
class Scene;
struct Template;
} // namespace eng

class WarGameLayout {
public:
    static void build(eng::Scene& scene);
    /// The three-box division layout: children "1" (dividend), "2" (divisor), "3" (result).
    static eng::Template divisionBoxes();
};
