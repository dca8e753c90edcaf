// The test-only game's scene: the shared bar, pause menu and result, and one big button.
#pragma once

namespace eng {
class Scene;
}

class TinyGameLayout {
public:
    static void build(eng::Scene& scene);
};
