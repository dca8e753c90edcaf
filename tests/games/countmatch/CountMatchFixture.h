// A count-match level run driven headless: enter a level, read the board, answer right or
// wrong and wait out the pause after the answer, read what was stored.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"

class CountMatchController;
class GameLevel;
namespace eng {
class GameObject;
}

class CountMatchFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Opens the MatchCountGame scene on `level` and runs its first frame.
    void enter(int level = 1);
    /// The kind and number option `k` shows.
    std::string kindOf(int k) const;
    int numberOf(int k) const;
    /// Pictures on the board by kind (the names of the question area's children).
    std::map<std::string, int> board() const;
    /// The option whose number is the board's count of its kind, read from the screen; or
    /// the first one whose number is not.
    int option(bool right) const;
    /// Answers, then waits until the next answer is taken.
    void answer(bool right);
    /// Waits out the pause after an answer.
    void pause();
    /// The pictures of the question area, laid out.
    std::vector<eng::GameObject*> pictures() const;
    /// Stored rows of the count-match game.
    std::vector<std::shared_ptr<GameLevel>> rows() const;
    /// Plays of `clip` ("Sounds/right") since the level was entered.
    int plays(const std::string& clip) const;
    std::string text(const std::string& label) const;

    CountMatchController* game = nullptr;
};
