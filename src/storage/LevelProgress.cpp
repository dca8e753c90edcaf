// Stored level rows of a game type, by the repository of the GameLevel table.
#include "storage/LevelProgress.h"

#include <algorithm>
#include <map>

#include "model/Saturating.h"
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
    auto rows = GameLevelService().List(query(type, 0));
    // A level past the game's last (a file may hold any number) counts as the last one.
    for (auto& row : rows) row->Level = std::min(row->Level, std::max(1, type.LevelMaxCount));
    return rows;
}

std::shared_ptr<GameLevel> LevelProgress::Stored(const GameType& type, int level) {
    auto rows = GameLevelService().List(query(type, level));
    return rows.empty() ? nullptr : rows.front();
}

int LevelProgress::NextLevel(const std::vector<std::shared_ptr<GameLevel>>& rows) {
    int highest = 0;
    for (const auto& row : rows) highest = std::max(highest, row->Level);
    return Saturating::add(highest, 1);
}

int LevelProgress::NextLevel(const GameType& type, const std::vector<std::shared_ptr<GameLevel>>& rows) {
    const int last = std::max(1, type.LevelMaxCount);
    int highest = 0;
    for (const auto& row : rows) highest = std::max(highest, Saturating::clamp(row->Level, 0, last));
    return highest + 1;
}

int LevelProgress::Stars(const GameType& type, const std::vector<std::shared_ptr<GameLevel>>& rows) {
    // A damaged file may hold a level twice or out of range: the best of each level in range.
    const int last = std::max(1, type.LevelMaxCount);
    std::map<int, int> best;
    for (const auto& row : rows)
        if (row->Level >= 1 && row->Level <= last)
            best[row->Level] = std::max(best[row->Level], Saturating::clamp(row->StarCount, 0, 3));
    int total = 0;
    for (const auto& [level, stars] : best) total += stars;
    return total;
}
