// Score counter component: the run's score in memory, the stored total score, and its label.
#pragma once
#include "engine/Component.h"
#include "kit/IScore.h"

namespace eng {
class Label;
}

class ScoreController : public eng::Component, public IScore {
public:
    eng::Label* ScoreText = nullptr;
    /// The score of the current level run, shared by every score counter.
    inline static int Score = 0;

    int GetDB() override;
    bool SetDB(int earnScore) override;
    int GetMemory() override { return Score; }
    bool SetMemory(int earnScore) override;
    void WriteTexts(int score) override;

    void start() override;
};
