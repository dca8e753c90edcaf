// Layout of the balance game: a soft background, the progress bar, the card with the see-saw,
// the two answer buttons and the shared in-game bar, pause menu and result screen.
#pragma once

namespace eng {
class Scene;
}

class BigOrSmallLayout {
public:
    static void build(eng::Scene& scene);
};
