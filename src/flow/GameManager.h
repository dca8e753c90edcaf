// The play state shared by every scene, and the start-up that loads the user record.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "flow/GameType.h"
#include "storage/GameLevel.h"
#include "storage/UserInfo.h"

/// Lives in the MainMenu scene; every entry into the main menu runs start-up again.
class GameManager : public eng::Component {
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

    /// Sets the time scale to 1 (a result screen may have left it at 0), then runs
    /// StartGame. A database failure is logged; when no user record was loaded yet, an
    /// unsaved one with 100 gold stands in so the menus can still be used.
    void awake() override;

    /// Makes sure of the Character, GameLevel and UserInfo tables and loads the first user
    /// row into UserInfo, creating it with 100 gold when there is none. Database failures
    /// propagate as exceptions; the steps done before them stay done.
    void StartGame();
};
