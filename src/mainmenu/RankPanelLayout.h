// Layout of the rate-the-app panel: a heart, a question and five star buttons.
#pragma once

namespace eng {
class GameObject;
}
class BackKey;
class ParentGate;
class RankMenuController;

class RankPanelLayout {
public:
    /// "RankPanel" over `canvas` with star buttons named "1" to "5" (and a close button),
    /// wired to a RankMenuController whose store page opens through `gate`; the back key closes
    /// it as the close button does.
    static RankMenuController& build(eng::GameObject& canvas, BackKey& back, ParentGate& gate);
};
