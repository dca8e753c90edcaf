// Layout of the bubble game: the current number and the goal under the top bar with the clock
// and its time line, the bubbles' play area walled by the screen edges and the panel above it,
// the calculation line at the bottom, and the shared in-game bar, pause menu and result screen.
#pragma once

namespace eng {
class Scene;
} // namespace eng

class BubbleGameLayout {
public:
    static void build(eng::Scene& scene);
    /// Canvas pixels from the top of the screen to the wall under the number panel.
    static constexpr float kPanelBottom = 575;
};
