// A puzzle piece the child drags: it leaves a placeholder in the row that follows it, tells the
// game when it is over its own slot, and goes back to the placeholder when let go elsewhere.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class Image;
} // namespace eng
class IPuzzleBoard;

class Draggable : public eng::Component {
  public:
    /// The row the piece was in when the drag began, and where it goes back to.
    eng::Ref<eng::GameObject> parentToReturnTo;
    eng::Ref<eng::GameObject> placeHolderParent;
    /// The board the piece was dealt on, told where the piece goes.
    IPuzzleBoard* puzzleGameController = nullptr;
    /// The empty cell that keeps the piece's place in the row during a drag.
    eng::Ref<eng::GameObject> placeHolder;
    /// The piece's picture, and the card that grows while it is held (set by its template).
    eng::Image* Picture = nullptr;
    eng::GameObject* Card = nullptr;
    /// How much larger the card shows while held.
    float HeldScale = 1.12f;

    bool dragging() const { return static_cast<bool>(placeHolder); }

    bool handlesDrag() const override { return true; }
    void onBeginDrag(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onEndDrag(const eng::PointerEvent& e) override;

  private:
    /// Centres the piece on canvas point `p`.
    void follow(eng::Vec2 p);
    /// Whether `p` lies in the box of a slot of the board (whatever may cover it).
    bool overASlot(eng::Vec2 p) const;
    /// The topmost widget under `p`, when it is a slot of the board, else nullptr.
    eng::GameObject* slotAt(eng::Vec2 p) const;
    /// Moves the placeholder to where the piece would go in the row, in reading order; off the
    /// row, back to where the piece was.
    void movePlaceholder(eng::Vec2 p);
    void setBlocksRaycasts(bool blocks);
    /// Slides the piece from canvas point `from` into its cell.
    eng::Routine GlideHome(eng::Vec2 from);

    /// The topmost widget under the pointer at the last move.
    eng::Ref<eng::GameObject> over_;
    /// The piece's place in the row when the drag began.
    int homeIndex_ = 0;
};
