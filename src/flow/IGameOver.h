// How a mini-game hands the end of its level run to the in-game controller.
#pragma once
#include <vector>

#include "model/AnswerRecord.h"
#include "model/RunRecord.h"

class IGameOver {
public:
    virtual ~IGameOver() = default;
    /// Sets the "star" parameter of the result screen's stars animator.
    virtual void StarAnimation(int SetStar) = 0;
    /// Ends the level run: stores the level's best stars and score when `IsFinish` and at least
    /// one star, adds `coin` and `totalScore` to the user row, shows the result screen.
    virtual void GameOver(bool IsFinish, int starCount, int bestScore, int coin, int totalScore) = 0;
    /// The run's answers and summary, handed over just before its GameOver, which stores them
    /// with the run's result.
    virtual void Record(std::vector<AnswerRecord> answers, RunRecord run) = 0;
};
