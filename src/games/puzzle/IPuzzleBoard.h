// What a dragged piece tells the board it was dealt on: where the slots stand, and which slot
// it was brought over or let go on. The board judges; the piece only reports.
#pragma once

namespace eng {
class GameObject;
}

class IPuzzleBoard {
public:
    virtual ~IPuzzleBoard() = default;
    /// The object whose children are the slots; nullptr before the board is set up.
    virtual eng::GameObject* Slots() const = 0;
    /// `piece` is over `slot` of the same name.
    virtual void CheckAnwers(eng::GameObject& slot, eng::GameObject& piece) = 0;
    /// `piece` was let go over `slot`, which is not its own.
    virtual void WrongSlot(eng::GameObject& slot, eng::GameObject& piece) = 0;
};
