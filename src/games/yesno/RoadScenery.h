// The road game's world around the road objects: sky, sun, clouds and hills, the verges with
// trees and flowers, the three-lane road with its markings, and the start sign.
#pragma once
#include "engine/Math.h"

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class RoadScenery {
public:
    /// World heights (camera at y = 0): the middle of each lane, top to bottom, and the road's
    /// upper and lower edges.
    static constexpr float kLaneY[3] = {-0.9f, -2.9f, -4.9f};
    static constexpr float kRoadTop = 0.1f;
    static constexpr float kRoadBottom = -5.9f;
    static constexpr eng::Color kSky = eng::Color::hex(0xA8E0FF);

    /// Builds the scenery; its strips follow `camera` sideways.
    static void build(eng::Scene& scene, eng::GameObject& camera);
    /// A "Haydi!" sign that stands at the right edge of the first screen.
    static eng::GameObject& startSign(eng::Scene& scene);
};
