// The start, answers, counters and end of a mini-game's level run.
#include "flow/MiniGameController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/GameManager.h"
#include "flow/IGameOver.h"
#include "flow/SceneOperation.h"

// Must run before a run can end: endRun() and GameOverNotFinish() reach the result screen only
// through this pointer, which is null when GameOverobj is unset or has no IGameOver.
void MiniGameController::findGameOver() { IgameOver = GameOverobj ? GameOverobj->getComponent<IGameOver>() : nullptr; }

void MiniGameController::awake() { chooseRun(); }

bool MiniGameController::chooseRun() {
    if (!GameManager::ThisGameType || !GameManager::GameLevel) {
        run_ = LevelRun{};
        return false;
    }
    const eng::Time* time = &engine().time();
    run_ = LevelRun(*GameManager::ThisGameType, *GameManager::GameLevel, [time] { return time->time(); });
    return true;
}

bool MiniGameController::beginRun() {
    coinManager()->WriteTexts(0);
    scoreManager()->WriteTexts(0);
    engine().time().setTimeScale(1);
    GameManager::IsGameOver = false;
    if (chooseRun()) return true;
    SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu);
    return false;
}

void MiniGameController::endRun(bool IsFinish, int stars) {
    // A game can reach its end twice in one step (a hit and a touch); the run ends once.
    if (GameManager::IsGameOver || !enabled) return;
    if (!IgameOver) {
        eng::Log::error(typeName() + " on '" + gameObject().path() +
                        "': no IGameOver on GameOverobj, the level run cannot end");
        return;
    }
    const int score = scoreManager()->GetMemory();
    handOver(IsFinish, stars, score, coinManager()->GetMemory(), score);
}

void MiniGameController::GameOverNotFinish(bool IsFinish, int /*starcount*/) {
    if (GameManager::IsGameOver || !enabled || !IgameOver) return;
    handOver(IsFinish, 0, 0, coinManager()->GetMemory(), scoreManager()->GetMemory());
}

void MiniGameController::handOver(bool IsFinish, int stars, int bestScore, int coin, int totalScore) {
    // An unfinished run earns no stars, whatever its game would have given.
    IgameOver->Record(run_.Answers(), run_.End(IsFinish ? stars : 0, coin, totalScore));
    IgameOver->GameOver(IsFinish, stars, bestScore, coin, totalScore);
}

void MiniGameController::AddCoin() {
    if (!enabled) return;
    coinManager()->SetMemory(1);
    coinManager()->WriteTexts(coinManager()->GetMemory());
}

void MiniGameController::writeCounters() {
    coinManager()->WriteTexts(coinManager()->GetMemory());
    scoreManager()->WriteTexts(scoreManager()->GetMemory());
}
