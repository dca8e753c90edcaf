// Layout of the collect game: a meadow under the sky, the three spawn points off the left edge,
// the basket at the bottom right, the question panel and the bar at the top, the lives at the
// bottom left, and the shared in-game bar, pause menu and result screen.
#pragma once

namespace eng {
class Scene;
}

class CollectGameLayout {
public:
    static void build(eng::Scene& scene);
};
