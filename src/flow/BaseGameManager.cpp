/*
 * Finds each counter on demand and keeps the pointer; while it is null, the next call searches
 * again.
 */
#include "flow/BaseGameManager.h"

#include "kit/CoinController.h"
#include "kit/ScoreController.h"

ICoin* BaseGameManager::coinManager() {
    if (!_coinManager) _coinManager = getComponent<CoinController>();
    return _coinManager;
}

IScore* BaseGameManager::scoreManager() {
    if (!_scoreManager) _scoreManager = getComponent<ScoreController>();
    return _scoreManager;
}
