// Layout of the loading screen: the game's colours, a big friendly bar and its percent.
#pragma once

namespace eng {
class Scene;
}

class LoadingLayout {
public:
    static void build(eng::Scene& scene);
};
