// Level entry: fixes the level record in the play state, logs three analytics events, opens Loading.
#pragma once

namespace eng {
class Engine;
}

class LevelHelper {
public:
    /// Enters level `LevelNumber` (moved into 1 to the game type's last level) of
    /// GameManager::ThisGameType, which must be set. Kept results are stored first. When the
    /// stored row cannot be read, the level starts from a new record (logged); saving merges it
    /// into the stored row, so a stored result is never lowered.
    static void GoGame(eng::Engine& engine, int LevelNumber);
};
