// The puzzle game's rules: P pictures become P shaded slots and P pieces in a row; a piece
// dragged over its own slot is placed at once (5 coins, 100 points, 1/P of the progress), and
// the last piece ends the level run. Pieces released over another slot count as mistakes.
#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Template.h"
#include "flow/MiniGameController.h"
#include "games/puzzle/IPuzzleBoard.h"
#include "games/puzzle/PuzzlePicture.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
} // namespace eng

class PuzzleGameController : public MiniGameController, public IPuzzleBoard {
  public:
    /// Share of the pieces placed, 0 to 1, as the image's fill.
    eng::Image* LevelStatus = nullptr;
    /// The slots are its children, named 0 to P - 1.
    eng::GameObject* QuestionObjectParent = nullptr;
    /// The row of pieces, named 0 to P - 1 like their slots.
    eng::GameObject* AnwersObjectParent = nullptr;
    /// One slot: its root carries a PuzzleSlot.
    eng::Template QuestionObject;
    /// One piece: its root carries a Draggable, a LayoutElement and a CanvasGroup.
    eng::Template AnwersObject;
    /// Every picture the game can deal.
    std::vector<PuzzlePicture> QuestionSourceList;
    eng::AudioClip* TrueSounds = nullptr;
    eng::AudioClip* FalseSounds = nullptr;
    eng::AudioSource* audioSource = nullptr;

    /// Pieces on `level` by the puzzle's level table, at least 1 and at most `pictures`.
    static int PieceCount(int level, int pictures);

    /// Deals P pictures: P slots (mixed a moment later) and P pieces in the row.
    void GenerateQuestion();
    /// Waits 0.2 s of game time, then moves each slot to one of the first or last places of
    /// the board until the slots stand in another order than the pieces; then shows the board.
    eng::Routine MixedList();
    /// `piece` is over `slot` of the same name: placed, unless the run is over or paused (then
    /// the refusal sound plays).
    void CheckAnwers(eng::GameObject& slot, eng::GameObject& piece) override;
    /// `piece` was let go over `slot`, which is not its own: a mistake while the run is going on.
    void WrongSlot(eng::GameObject& slot, eng::GameObject& piece) override;
    eng::GameObject* Slots() const override { return QuestionObjectParent; }
    /// 3 stars for no mistake, 2 for one or two, 1 for more.
    int StarCalcutur() const;
    /// Hands the run's end to the scene's IGameOver with the stars and the run's coins and score.
    void GameOver(bool IsFinish);

    /// Pieces dealt in this run (P), placed so far, and the mistakes made.
    int pieces() const { return pieces_; }
    int placed() const { return placed_; }
    int mistakes() const { return mistakes_; }
    /// The board has been mixed and shown.
    bool mixed() const { return mixed_; }

    void start() override;

  private:
    bool playing() const;
    void play(eng::AudioClip* clip);
    bool checkLinks();
    /// The picture's word of a piece or slot, by its name (its place in the deal).
    std::string wordOf(const eng::GameObject& pieceOrSlot) const;

    int pieces_ = 0;
    int placed_ = 0;
    int mistakes_ = 0;
    bool mixed_ = false;
    /// The pictures dealt, in the order of the slots' and pieces' names.
    std::vector<PuzzlePicture> dealt_;
};
