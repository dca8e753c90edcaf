// A slot of the puzzle board: the picture's shaded shape until its piece is placed, then the
// picture in its own colours with its name under it.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "games/puzzle/PuzzlePicture.h"

namespace eng {
class GameObject;
class Image;
class Label;
} // namespace eng
class AnswerFeedback;

class PuzzleSlot : public eng::Component {
  public:
    /// The card that flashes and moves; the slot's own rect is the layout cell and the hit area.
    eng::GameObject* Card = nullptr;
    eng::Image* Picture = nullptr;
    /// The picture's name, shown once the slot is solved.
    eng::Label* Word = nullptr;
    AnswerFeedback* Feedback = nullptr;
    /// The tint that turns the picture into its shadow: colour gone, alpha kept.
    eng::Color Shade{0, 0, 0, 100};

    /// Shows `picture` as a shape.
    void SetPicture(const PuzzlePicture& picture);
    /// Colours the picture, shows its name, flashes green and pops.
    void Solve();
    /// Flashes red and shakes (a piece that is not its own was let go here).
    void Refuse();
    bool solved() const { return solved_; }

  private:
    eng::Routine Pop();
    eng::Routine Shake();
    bool solved_ = false;
};
