// A collect-game level run driven headless: enter a level, put objects of a chosen kind where
// a finger can reach them, touch them, read what was stored.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "support/GameFixture.h"

class CollectGameItem;
class CollectGameManager;
class GameLevel;

class CollectFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Opens the Collect scene on `level` and runs its first frame.
    void enter(int level = 1);
    /// An object of the wanted kind (or of another kind the level uses) standing still at `at`
    /// (world units), as a launch would have made it.
    eng::GameObject& place(bool wanted, eng::Vec2 at = {0, 0});
    /// Presses and releases at the world point `at`, as a finger would.
    void touchAt(eng::Vec2 at);
    /// Places an object of the wanted kind or another one and touches it.
    void touch(bool wanted);
    /// Flying objects still named "Item_...".
    std::vector<eng::GameObject*> items() const;
    /// Stored rows of the collect game.
    std::vector<std::shared_ptr<GameLevel>> rows() const;
    std::string text(const std::string& name) const;
    /// How often `clip` ("Sounds/right") was played since the log was cleared.
    int plays(const std::string& clip) const;

    CollectGameManager* game = nullptr;
};
