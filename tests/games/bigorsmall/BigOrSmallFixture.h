// A balance level run driven headless: enter a level, read the weights and the buttons, answer
// right or wrong and wait out the pause after the answer, read what was stored.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"

class BigOrSmallController;
class GameLevel;

class BigOrSmallFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Opens the BigOrSmallGame scene on `level` and runs until the first answer is taken.
    void enter(int level = 1);
    /// Opens it and runs only its first frame.
    void open(int level);
    /// What answer button `k` shows.
    std::string optionText(int k) const;
    /// The button showing the right answer, or the other one.
    int option(bool right) const;
    /// Answers, then waits until the next answer is taken.
    void answer(bool right);
    /// Waits until the buttons take taps again: the moment after an answer and the lever's
    /// swing to a new pair.
    void pause();
    /// The weights and buttons as shown, as one line ("? 3 | 1 60").
    std::string shown() const;
    /// Stored rows of the balance game.
    std::vector<std::shared_ptr<GameLevel>> rows() const;
    /// Plays of `clip` ("Sounds/right") since the level was entered.
    int plays(const std::string& clip) const;
    std::string text(const std::string& label) const;

    BigOrSmallController* game = nullptr;
};
