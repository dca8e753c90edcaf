// Layout of the main menu screen.
#pragma once

namespace eng {
class Scene;
}

class MainMenuScene {
public:
    static void build(eng::Scene& scene);
};
