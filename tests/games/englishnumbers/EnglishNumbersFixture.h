// A listening-game level run driven headless: enter a level, answer the number asked or
// another one, read the buttons, the voice played and what was stored.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"

class EnglishNumberGameController;
class GameController;
class GameLevel;

class EnglishNumbersFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Opens the EnglishNumbers scene on `level` and runs its first frame.
    void enter(int level);
    /// The number asked now.
    int asked() const;
    /// A number on screen that is not the one asked.
    int other() const;
    /// Answers through the rules, right or wrong.
    /// Answers the number asked, right or wrong, once the last answer has shown.
    void answer(bool right);
    /// Steps until the last answer has shown (and a right one's next number is said).
    void settle();
    /// The numbers of the buttons, in screen order, read from their labels.
    std::vector<int> shownNumbers() const;
    /// Resource paths of the voices the game started (one-shot sounds left out), oldest first.
    std::vector<std::string> voicesSaid() const;
    std::string text(const std::string& name) const;
    /// Stored rows of the listening game.
    std::vector<std::shared_ptr<GameLevel>> rows() const;
    GameController& inGame() const;

    EnglishNumberGameController* game = nullptr;
};
