// A war-game level run driven headless: enter a level of an operation, answer right or wrong,
// step until the shots have landed, read what was stored.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/EnumOperationType.h"
#include "support/GameFixture.h"

class EnemyController;
class GameLevel;
class Player;
class WarGameController;
namespace eng {
class Animator;
}

class WarFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Opens the WarGame scene on `level` of the war game's `operation` and runs its first frame.
    void enter(EnumOperationType operation, int level = 5);
    /// Index of the right option of the current question, or of a wrong one.
    int option(bool right) const;
    /// Answers the question shown (once the last answer's moment is over), as a tap would.
    void answer(bool right);
    /// Steps until the answer moment is over and the next question is shown.
    void nextQuestion();
    /// Steps frames until `done` holds (true) or `maxFrames` have run (false).
    bool until(const std::function<bool()>& done, int maxFrames = 300);
    /// Waits until no bullet is in flight and the hero stands idle.
    void settle();
    /// A wrong answer, then waits until its bullet has hit the hero.
    void wrongAndHit();
    /// Bullets of either side in flight.
    int flyingBullets() const;
    /// Objects alive whose name is `name`, in any loaded scene.
    int count(const std::string& name) const;
    /// Stored rows of the war game's current operation.
    std::vector<std::shared_ptr<GameLevel>> rows() const;

    Player* player() const;
    eng::Animator* playerAnimator() const;

    WarGameController* game = nullptr;
    EnemyController* enemies = nullptr;
    EnumOperationType operation = EnumOperationType::Plus;
};
