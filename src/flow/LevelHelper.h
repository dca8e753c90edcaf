// Level entry: fixes the level record in the play state, logs three analytics events, opens Loading.
#pragma once

namespace eng {
class Engine;
}

class LevelHelper {
public:
    /// Enters level `LevelNumber` (1 or more, lowered to the game type's last level) of
    /// GameManager::ThisGameType, which must be set. When the database cannot be read the
    /// entry is logged and abandoned, so a stored result is never shadowed by a blank one.
    static void GoGame(eng::Engine& engine, int LevelNumber);
};
