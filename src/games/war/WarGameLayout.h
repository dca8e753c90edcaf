// Layout of the war game: the sky and ground, the hero on the left, the enemy spawner on the
// right, the screen edges, the progress bar, the question with its four answer buttons, the
// division layout and the shared in-game bar, pause menu and result screen.
#pragma once

namespace eng {
class Scene;
} // namespace eng

class WarGameLayout {
public:
    static void build(eng::Scene& scene);
};
