// The catalogue rows.
#include "storage/GameTypeService.h"

namespace {
using Game = EnumGameType;
using Op = EnumOperationType;
using Scene = EnumSceneManager;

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

std::shared_ptr<GameType> GameTypeService::Get(int Id) {
    for (auto& g : List(GameType{}))
        if (static_cast<int>(g->OperationTypeId) == Id) return g;
    return nullptr;
}
