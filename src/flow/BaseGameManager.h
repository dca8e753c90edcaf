// Base of every screen controller that shows coins and score: finds the two counters on its object.
#pragma once
#include "engine/Component.h"
#include "kit/ICoin.h"
#include "kit/IScore.h"

class BaseGameManager : public eng::Component {
public:
    /// The coin counter of this object, found on first use.
    ICoin* coinManager();
    void coinManager(ICoin* value) { _coinManager = value; }
    IScore* scoreManager();
    void scoreManager(IScore* value) { _scoreManager = value; }

protected:
    ICoin* _coinManager = nullptr;
    IScore* _scoreManager = nullptr;
};
