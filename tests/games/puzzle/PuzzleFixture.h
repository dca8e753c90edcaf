// A puzzle level run driven headless with the finger: enter a level, wait for the board to be
// mixed, pick pieces up, move them over slots or the row, let go, read what was stored.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "support/GameFixture.h"

class GameLevel;
class PuzzleGameController;

class PuzzleFixture : public GameFixture {
  protected:
    void SetUp() override;

    /// Opens the PuzzleGame scene on `level` and runs its first frame.
    void open(int level);
    /// Opens it and waits until the board is mixed and shown.
    void enter(int level);
    eng::GameObject* slot(int i) const;
    eng::GameObject* piece(int i) const;
    /// The canvas centre of an object, laid out as it is drawn.
    eng::Vec2 centre(const eng::GameObject& o) const;

    /// Presses on piece `i` and moves far enough to pick it up (over the row).
    void pickUp(int i);
    /// Moves the finger to `to` in `steps` frames (1: a jump that crosses nothing).
    void moveTo(eng::Vec2 to, int steps = 6);
    void letGo();
    /// Picks piece `i` up and puts it on slot `j` without crossing another slot; lets go there
    /// when `release`.
    void carry(int i, int j, bool release = true);

    /// The names of the row's children in order ("placeHolder" for a gap).
    std::vector<std::string> row() const;
    /// Plays of `clip` ("Sounds/right") since the level was entered.
    int played(const std::string& clip) const;
    std::vector<std::shared_ptr<GameLevel>> rows() const;
    std::string text(const char* label) const;

    PuzzleGameController* game = nullptr;
    eng::Vec2 finger{};
    /// The piece picked up last; null once it is placed.
    eng::Ref<eng::GameObject> held;
};
