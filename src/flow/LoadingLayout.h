// Layout of the loading screen: the game's colours, a big friendly bar and its percent.
#pragma once

namespace eng {
class Scene;
}

class LoadingLayout {
public:
    static void build(eng::Scene& scene);
    /// Sorting order of its canvas: above the game scene that loads beside it.
    static constexpr int kCanvasOrder = 100;
};
