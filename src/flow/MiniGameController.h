// Base of every mini-game's controller: the link to the scene's IGameOver, the start of a level
// run, the run's counters shown in their labels, and its end handed over once.
#pragma once
#include "flow/BaseGameManager.h"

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

protected:
    /// Looks up IgameOver on GameOverobj (none without it).
    void findGameOver();
    /// A level run begins: both counters show 0, time runs and the run is not over. False, with
    /// the main menu on its way, when no game type and level are chosen (a scene opened alone).
    bool beginRun();
    /// Hands the run's end to IgameOver: `stars`, the run's score as best and as total score,
    /// and its coins. Ignored once the run is over (the first end of a run counts) or while the
    /// controller is off; without an IgameOver it is logged and the run goes on.
    void endRun(bool IsFinish, int stars);
    /// Writes the run's coins and score into their labels.
    void writeCounters();
};
