// The play state every scene shares: the chosen game type, the level being played, the user
// record and whether the level run is over. Memory only, for the lifetime of the process.
#pragma once
#include <memory>

#include "model/GameLevel.h"
#include "model/GameType.h"
#include "model/UserInfo.h"

/// Reached as GameManager::ThisGameType and so on from the flow up; the layers below the
/// flow (the counters of the kit) name it PlayState.
class PlayState {
public:
    /// The catalogue record the last tapped game card resolved (the very object, so an
    /// operation button's change shows through); nullptr until a card is tapped.
    inline static std::shared_ptr<GameType> ThisGameType;
    /// The level being played: a stored row or a new unsaved record; nullptr before the first level entry.
    inline static std::shared_ptr<::GameLevel> GameLevel;
    /// The user row as last loaded; nullptr until start-up ran.
    inline static std::shared_ptr<::UserInfo> UserInfo;
    /// True from a level run's game over until the next run begins.
    inline static bool IsGameOver = false;
};
