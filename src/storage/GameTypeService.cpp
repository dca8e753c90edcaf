// The GameType repository over the declared catalogue.
#include "storage/GameTypeService.h"

#include "model/GameCatalog.h"
#include "storage/NotImplementedError.h"

namespace {
using Game = EnumGameType;
using Op = EnumOperationType;
using Scene = EnumSceneManager;

void bindGameType(SqliteStatement& s, const GameType& g) {
    s.bind(1, g.Name).bind(2, static_cast<int>(g.GameTypeId)).bind(3, static_cast<int>(g.OperationTypeId));
    s.bind(4, static_cast<int>(g.SceneId)).bind(5, g.LevelMaxCount);
}

GameType readGameType(const SqliteStatement& row) {
    GameType g;
    g.Name = row.columnText(0);
    g.GameTypeId = static_cast<Game>(row.columnInt(1));
    g.OperationTypeId = static_cast<Op>(row.columnInt(2));
    g.SceneId = static_cast<Scene>(row.columnInt(3));
    g.LevelMaxCount = row.columnInt(4);
    return g;
}
} // namespace

const TableMapping<GameType>& GameTypeService::Mapping() {
    using Type = TableDefinition::ColumnType;
    static const TableMapping<GameType> mapping{
        TableDefinition("GameType",
                        {{"Name", Type::Text},
                         {"GameTypeId", Type::Integer},
                         {"OperationTypeId", Type::Integer},
                         {"SceneId", Type::Integer},
                         {"LevelMaxCount", Type::Integer}},
                        false),
        &bindGameType, &readGameType, nullptr};
    return mapping;
}

GameTypeService::GameTypeService() : BaseService(Mapping()) {}

int GameTypeService::Create(GameType& model) { return Insert(model); }

std::vector<std::shared_ptr<GameType>> GameTypeService::List(const GameType&) {
    std::vector<std::shared_ptr<GameType>> out;
    for (const GameType& g : GameCatalog::rows()) out.push_back(std::make_shared<GameType>(g));
    return out;
}

std::shared_ptr<GameType> GameTypeService::Get(int Id) {
    for (auto& g : List(GameType{}))
        if (static_cast<int>(g->OperationTypeId) == Id) return g;
    return nullptr;
}

bool GameTypeService::Delete(int) { throw NotImplementedError("GameTypeService.Delete"); }

bool GameTypeService::Update(const GameType&) { throw NotImplementedError("GameTypeService.Update"); }
