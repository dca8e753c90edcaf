// The parent gate's panel: the hold button with its fill, then the question in words with a
// keypad; built once on a screen's canvas, over everything else on it.
#pragma once

namespace eng {
class GameObject;
}
class BackKey;
class ParentGate;

class ParentGateLayout {
public:
    /// Builds the gate (hidden) as the last child of `canvas`; the back key closes it first.
    static ParentGate& build(eng::GameObject& canvas, BackKey& back);
};
