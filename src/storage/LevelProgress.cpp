// Stored level rows of a game type, by the repository of the GameLevel table.
#include "storage/LevelProgress.h"

#include <algorithm>

#include "storage/GameLevelService.h"

namespace {
// Sets just the fields GameLevelService::List filters by; level 0 leaves the level filter out,
// which is how the first Stored gets all levels.
GameLevel query(const GameType& type, int level) {
    GameLevel q;
    q.GameTypeId = type.GameTypeId;
    q.OperationTypeId = type.OperationTypeId;
    q.Level = level;
    return q;
}
} // namespace

std::vector<std::shared_ptr<GameLevel>> LevelProgress::Stored(const GameType& type) {
    return GameLevelService().List(query(type, 0));
}

std::shared_ptr<GameLevel> LevelProgress::Stored(const GameType& type, int level) {
    auto rows = GameLevelService().List(query(type, level));
    return rows.empty() ? nullptr : rows.front();
}

// Rows may come in any order, and gaps are not filled: stored levels 1, 2 and 5 give 6, not 3.
int LevelProgress::NextLevel(const std::vector<std::shared_ptr<GameLevel>>& rows) {
    int highest = 0;
    for (const auto& row : rows) highest = std::max(highest, row->Level);
    return highest + 1;
}
