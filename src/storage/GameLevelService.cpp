// The GameLevel table and its repository.
#include "storage/GameLevelService.h"

#include "storage/NotImplementedError.h"
#include "storage/SaveTables.h"

namespace {
// Parameters 1 to 5 follow the column list in Mapping(), and Id is not among them. The two orders
// must change together, because all five values are integers and a mix-up would be stored without
// an error.
void bindLevel(SqliteStatement& s, const GameLevel& g) {
    s.bind(1, static_cast<int>(g.OperationTypeId)).bind(2, static_cast<int>(g.GameTypeId));
    s.bind(3, g.StarCount).bind(4, g.Level).bind(5, g.BestScore);
}

// Column 0 holds Id, so each other field is read at the same index that bindLevel uses as its
// parameter number: Level is column 4 here and parameter 4 there.
GameLevel readLevel(const SqliteStatement& row) {
    GameLevel g;
    g.Id = row.columnInt(0);
    g.OperationTypeId = static_cast<EnumOperationType>(row.columnInt(1));
    g.GameTypeId = static_cast<EnumGameType>(row.columnInt(2));
    g.StarCount = row.columnInt(3);
    g.Level = row.columnInt(4);
    g.BestScore = row.columnInt(5);
    return g;
}
} // namespace

const TableMapping<GameLevel>& GameLevelService::Mapping() {
    static const TableMapping<GameLevel> mapping{SaveTables::GameLevel(), &bindLevel, &readLevel, &GameLevel::Id};
    return mapping;
}

GameLevelService::GameLevelService() : BaseService(Mapping()) {}

int GameLevelService::Create(GameLevel& model) { return Insert(model); }

std::vector<std::shared_ptr<GameLevel>> GameLevelService::List(const GameLevel& model) {
    const int game = static_cast<int>(model.GameTypeId);
    const int operation = static_cast<int>(model.OperationTypeId);
    // The narrowest filter is tried first. The operation counts only together with a game kind: a
    // model with GameTypeId 0, OperationTypeId 3 and Level 7 reaches the level-only query and gets
    // the level 7 rows of every operation.
    if (game != 0 && model.Level != 0)
        return Select("WHERE \"OperationTypeId\" = ? AND \"GameTypeId\" = ? AND \"Level\" = ?",
                      {operation, game, model.Level});
    if (game != 0) return Select("WHERE \"OperationTypeId\" = ? AND \"GameTypeId\" = ?", {operation, game});
    if (model.Level != 0) return Select("WHERE \"Level\" = ?", {model.Level});
    return Select();
}

std::shared_ptr<GameLevel> GameLevelService::Get(int Id) {
    auto rows = Select("WHERE \"Id\" = ?", {Id}, 1);
    return rows.empty() ? nullptr : rows.front();
}

bool GameLevelService::Delete(int) { throw NotImplementedError("GameLevelService.Delete"); }

bool GameLevelService::Update(const GameLevel& model) {
    UpdateRow(model);
    return true;
}
