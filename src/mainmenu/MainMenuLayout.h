// Layout of the main menu: game pages, gold and score, the video and settings buttons, the
// options and rate panels, the menu music and start-up.
#pragma once

namespace eng {
class Scene;
struct Template;
} // namespace eng

class MainMenuLayout {
public:
    static void build(eng::Scene& scene);
    /// Coins bursting out of a "+50" that rises and fades (about 1.5 s).
    static eng::Template coinsEffect();
};
