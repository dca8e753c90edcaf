// Layout of the road game: the camera that follows the car, the scenery, the road builder with
// its colour table and lane markers, the car, the progress bar, the answer panel with its two
// big buttons, the lane and fast buttons, and the shared in-game bar, pause menu and result.
#pragma once

namespace eng {
class Scene;
} // namespace eng

class YesNoGameLayout {
public:
    /// World x where the car starts, and where the road builder stands (the map's first column
    /// comes 1.3 units right of the builder).
    static constexpr float kCarStartX = -3;
    static constexpr float kRoadStartX = 2;
    /// The camera: half its height in world units, raised so the screen's bottom stays at
    /// -9.6 (where the road stands), and how far ahead of the car its middle is. Wide enough
    /// that an obstacle comes in sight over 2 s before the car would touch it at cruising
    /// speed, with the car near the left edge.
    static constexpr float kCameraHalfHeight = 12;
    static constexpr float kCameraY = kCameraHalfHeight - 9.6f;
    static constexpr float kCameraAhead = 4.5f;
    /// World units from the car's middle to the screen's right edge (a 9 : 16 screen).
    static constexpr float kSightAhead = kCameraAhead + kCameraHalfHeight * 9 / 16;

    static void build(eng::Scene& scene);
};
