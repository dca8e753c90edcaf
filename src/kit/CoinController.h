// Coin counter component: the run's coins in memory, the stored gold, and the label with its count-up.
#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "kit/ICoin.h"

namespace eng {
class Label;
}

class CoinController : public eng::Component, public ICoin {
public:
    /// The label that shows coins; set in the scene.
    eng::Label* CoinText = nullptr;
    /// The coins of the current level run, shared by every coin counter.
    inline static int Coin = 0;
    bool HasActiveCoinAnimation = false;
    int lastCoinSetAnimation = 0;

    int GetDB() override;
    bool SetDB(int earnCoin) override;
    int GetMemory() override { return Coin; }
    bool SetMemory(int earnCoin) override;
    void WriteTexts(int coin) override;
    void CoinEffect(int lastCoin) override;

    void start() override;
    void update() override;

private:
    eng::Routine CountUp(int steps);
};
