// A game type's stored level results: all its rows, the row of one level, and the level due
// next (one above the highest stored, the rule the menus and the level entry share).
#pragma once
#include <memory>
#include <vector>

#include "model/GameLevel.h"
#include "model/GameType.h"

class LevelProgress {
public:
    /// The stored rows of `type`'s game kind and operation, in ascending Id, each level past
    /// the game's last read as the last.
    static std::vector<std::shared_ptr<GameLevel>> Stored(const GameType& type);
    /// The stored row of `level` of `type`'s game kind and operation, or nullptr.
    static std::shared_ptr<GameLevel> Stored(const GameType& type, int level);
    /// One above the highest level among `rows`; 1 when there are none.
    static int NextLevel(const std::vector<std::shared_ptr<GameLevel>>& rows);
    /// The same with each stored level taken into `type`'s range first (1 to LevelMaxCount), so
    /// the answer is 1 to LevelMaxCount + 1 whatever a damaged file holds.
    static int NextLevel(const GameType& type, const std::vector<std::shared_ptr<GameLevel>>& rows);
    /// The stars earned over `type`'s levels among `rows`: each level counted once, with 0 to 3.
    static int Stars(const GameType& type, const std::vector<std::shared_ptr<GameLevel>>& rows);
};
