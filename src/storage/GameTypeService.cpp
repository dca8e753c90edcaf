// The catalogue rows and the GameType repository.
#include "storage/GameTypeService.h"

#include "storage/NotImplementedError.h"

namespace {
using Game = EnumGameType;
using Op = EnumOperationType;
using Scene = EnumSceneManager;

// The order is that of the columns in Mapping(). Three of the values are enums cast to int, so
// swapping two of them would still compile and bind.
void bindGameType(SqliteStatement& s, const GameType& g) {
    s.bind(1, g.Name).bind(2, static_cast<int>(g.GameTypeId)).bind(3, static_cast<int>(g.OperationTypeId));
    s.bind(4, static_cast<int>(g.SceneId)).bind(5, g.LevelMaxCount);
}

// No Id is read, so Name is column 0 and every index is one below its parameter number in
// bindGameType: LevelMaxCount is column 4 here but parameter 5 there.
GameType readGameType(const SqliteStatement& row) {
    GameType g;
    g.Name = row.columnText(0);
    g.GameTypeId = static_cast<Game>(row.columnInt(1));
    g.OperationTypeId = static_cast<Op>(row.columnInt(2));
    g.SceneId = static_cast<Scene>(row.columnInt(3));
    g.LevelMaxCount = row.columnInt(4);
    return g;
}

// Each call allocates a fresh record, which is what keeps a caller's change to one list out of the
// next.
std::shared_ptr<GameType> row(const char* name, Game game, Op op, Scene scene, int levels) {
    auto g = std::make_shared<GameType>();
    g->Name = name;
    g->GameTypeId = game;
    g->OperationTypeId = op;
    g->SceneId = scene;
    g->LevelMaxCount = levels;
    return g;
}
} // namespace

const TableMapping<GameType>& GameTypeService::Mapping() {
    using Type = TableDefinition::ColumnType;
    // The last entry is nullptr where the GameLevel mapping names its Id member: no member of
    // GameType is mapped as an Id, and readGameType fills none.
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

// The catalogue comes from the code alone, without a query. Row order matters beyond display,
// since Get returns the first match: putting a road-game row ahead of the war-game rows would
// change which record an operation yields.
std::vector<std::shared_ptr<GameType>> GameTypeService::List(const GameType&) {
    // The war-game rows come in a different operation order than the road-game rows.
    return {
        row("Çıkarma", Game::WarGame, Op::Minus, Scene::WarGame, 100),
        row("Çaarpma", Game::WarGame, Op::Multiply, Scene::WarGame, 100),
        row("Bölme", Game::WarGame, Op::DividedBy, Scene::WarGame, 100),
        row("Toplama", Game::WarGame, Op::Plus, Scene::WarGame, 100),
        row("Karışık İşlemler", Game::WarGame, Op::Mixed, Scene::WarGame, 100),
        row("İngilizce Numaraları Öğrenme", Game::EnglishNumberGame, Op::None, Scene::EnglishNumbers, 20),
        row("Baloncuk oyunu", Game::BubbleGame, Op::None, Scene::Bubble, 100),
        row("Eşya Toplama Oyunu", Game::CollectGame, Op::None, Scene::Collect, 100),
        row("Toplama", Game::YesNoGame, Op::Plus, Scene::YesNo, 100),
        row("Çıkarma", Game::YesNoGame, Op::Minus, Scene::YesNo, 100),
        row("Çaarpma", Game::YesNoGame, Op::Multiply, Scene::YesNo, 100),
        row("Bölme", Game::YesNoGame, Op::DividedBy, Scene::YesNo, 100),
        row("Karışık İşlemler", Game::YesNoGame, Op::Mixed, Scene::YesNo, 100),
        row(" Obje sayısını bulma", Game::MatchCountGame, Op::None, Scene::MatchCountGame, 50),
        row("Bulmaca", Game::PuzzleGame, Op::None, Scene::PuzzleGame, 50),
        row("Kaldiraç", Game::BigOrSmallGame, Op::None, Scene::BigOrSmallGame, 50),
    };
}

// The Id is compared with the operation, not with a row position, and several rows share one
// operation. The value of Op::Plus gives the war-game "Toplama" row, never the YesNoGame one, and
// that of Op::None gives the EnglishNumberGame row.
std::shared_ptr<GameType> GameTypeService::Get(int Id) {
    // The loop keeps the temporary list alive while it runs, and the returned shared pointer keeps
    // its record alive after the list is gone.
    for (auto& g : List(GameType{}))
        if (static_cast<int>(g->OperationTypeId) == Id) return g;
    return nullptr;
}

bool GameTypeService::Delete(int) { throw NotImplementedError("GameTypeService.Delete"); }

bool GameTypeService::Update(const GameType&) { throw NotImplementedError("GameTypeService.Update"); }
