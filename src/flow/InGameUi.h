// The template every mini-game scene carries: the top bar (pause, level, coins, score), the pause
// menu and the result screen with its stars, all wired to one GameController.
#pragma once

namespace eng {
class GameObject;
class Label;
class Scene;
} // namespace eng
class GameController;

struct InGameHud {
    GameController* controller = nullptr;
    /// The object carrying the IGameOver component (the mini-games' GameOverobj).
    eng::GameObject* gameOverObj = nullptr;
    eng::GameObject* canvas = nullptr;
    /// Labels for the coin and score counters of the mini-game's controller object.
    eng::Label* coinText = nullptr;
    eng::Label* scoreText = nullptr;

    /// Gives `controller` (a mini-game's controller object) the coin and score counters that
    /// write to these labels.
    void addCounters(eng::GameObject& controller) const;
};

class InGameUi {
public:
    /// Builds the HUD, pause menu and result screen on a canvas drawn above the game.
    static InGameHud build(eng::Scene& scene);
    /// Sorting order of its canvas: above a game's own canvases.
    static constexpr int kCanvasOrder = 10;
};
