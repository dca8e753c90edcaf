// A bubble-game level run driven headless: enter a level, set the numbers, make and touch
// bubbles, step until the clock ticks, read the calculation line and what was stored.
#pragma once
#include <functional>
#include <string>

#include "model/EnumOperationType.h"
#include "support/GameFixture.h"

class BubbleGameManager;
class GameLevel;

/// A bubble to make: an operation, or a digit when `op` is None.
struct BubbleKind {
    EnumOperationType op = EnumOperationType::None;
    int digit = 0;
};
BubbleKind op(EnumOperationType o);
BubbleKind digit(int d);

class BubbleFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Opens the Bubble scene on `level` and runs its first frame.
    void enter(int level = 1);
    /// Puts `source` as the current number and `goal` as the goal, the calculation line empty.
    void setNumbers(int source, int goal);
    /// A new bubble of that kind from the scene's table.
    eng::GameObject& make(BubbleKind kind);
    /// Makes a bubble of that kind and touches it; the link is empty once the bubble is gone.
    eng::Ref<eng::GameObject> touch(BubbleKind kind);
    /// Steps frames until `done` holds (true) or `maxFrames` have run (false).
    bool until(const std::function<bool()>& done, int maxFrames = 400);
    /// Steps until the clock has moved on from what it shows now.
    bool nextTick();
    /// The text of the label named `name`.
    std::string text(const std::string& name) const;
    /// Bubbles alive in the scene.
    int bubbles() const;
    /// Objects alive whose name is `name`.
    int count(const std::string& name) const;
    std::shared_ptr<GameLevel> storedRow(int level) const;

    BubbleGameManager* game = nullptr;
};
