// The play state shared by every scene, and the start-up that loads the user record.
#pragma once
#include "engine/Component.h"
#include "model/PlayState.h"

/// Lives in the MainMenu scene; every entry into the main menu runs start-up again. Its static
/// fields ThisGameType, GameLevel, UserInfo and IsGameOver are the play state (PlayState).
class GameManager : public eng::Component, public PlayState {
public:
    /// Sets the time scale to 1 (a result screen may have left it at 0), then runs
    /// StartGame. A database failure is logged; when no user record was loaded yet, the one
    /// the file holds is read past a lock, and where there is none an unsaved one with 100 gold
    /// stands in so the menus can still be used.
    void awake() override;

    /// Makes sure of the Character, GameLevel and UserInfo tables and loads the first user
    /// row into UserInfo, creating it with 100 gold when there is none. Database failures
    /// propagate as exceptions; the steps done before them stay done.
    void StartGame();
};
