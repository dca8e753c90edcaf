// Base of every mini-game's controller: the link to the scene's IGameOver, the level run handed
// to the game (its start, its answers, its counters shown in their labels), and its end handed
// over once with the run's record.
#pragma once
#include "flow/BaseGameManager.h"
#include "flow/LevelRun.h"

namespace eng {
class GameObject;
}
class IGameOver;

class MiniGameController : public BaseGameManager {
public:
    /// The object carrying the scene's IGameOver (the in-game controller's object).
    eng::GameObject* GameOverobj = nullptr;
    /// Found on GameOverobj by findGameOver().
    IGameOver* IgameOver = nullptr;

    /// Ends the run with no stars and no best score, paying the coins and score so far;
    /// `starcount` is not used. For scene wiring: the games end their runs through endRun.
    void GameOverNotFinish(bool IsFinish, int starcount);
    /// One more coin in this run, shown at once (for scene wiring too).
    void AddCoin();

    /// The level run: the level chosen from the scene's awakening on (for the pieces that set
    /// the scene up before the controller starts), its answers from beginRun on.
    const LevelRun& levelRun() const { return run_; }

    /// Takes the chosen level, so the scene's other pieces can read it before start().
    void awake() override;

protected:
    LevelRun& run() { return run_; }
    /// Looks up IgameOver on GameOverobj (none without it).
    void findGameOver();
    /// A level run begins: the level chosen is handed to run(), both counters show 0, time runs
    /// and the run is not over. False, with the main menu on its way, when no game type and
    /// level are chosen (a scene opened alone).
    bool beginRun();
    /// Hands the run's end to IgameOver: its record (answers and summary), then `stars`, the
    /// run's score as best and as total score, and its coins. Ignored once the run is over (the
    /// first end of a run counts) or while the controller is off; without an IgameOver it is
    /// logged and the run goes on.
    void endRun(bool IsFinish, int stars);
    /// Writes the run's coins and score into their labels.
    void writeCounters();

private:
    /// The run of the level chosen in the play state, timed by the engine's scaled clock (it
    /// stands still in the pause); false when none is chosen.
    bool chooseRun();
    /// The record, then the end itself, to IgameOver.
    void handOver(bool IsFinish, int stars, int bestScore, int coin, int totalScore);

    LevelRun run_;
};
