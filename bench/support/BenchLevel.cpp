#include "support/BenchLevel.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "app/GameScenes.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/platform/Paths.h"
#include "flow/GameManager.h"
#include "model/GameLevel.h"
#include "storage/GameTypeService.h"

std::string BenchLevel::freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numzo-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp writes the folder's name over the X's, so it needs a writable, null-terminated
    // buffer.
    name.push_back('\0');
    return mkdtemp(name.data());
}

BenchLevel::BenchLevel(EnumGameType game, EnumOperationType operation, int level) : dir_(freshFolder()) {
    eng::Log::setSink([](const eng::Log::Line&) {});
    eng::Paths::setDataDir(dir_);
    eng::Random::seed(11);
    GameManager().StartGame();
    GameScenes::declare();
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == game && t->OperationTypeId == operation) GameManager::ThisGameType = t;
    auto row = std::make_shared<GameLevel>();
    row->GameTypeId = game;
    row->OperationTypeId = operation;
    row->Level = level;
    GameManager::GameLevel = row;
}

// A derived class's engine member is destroyed before this runs, so the folder outlives the
// engine.
BenchLevel::~BenchLevel() {
    eng::Log::setSink({});
    std::filesystem::remove_all(dir_);
}

std::unique_ptr<eng::Engine> BenchLevel::load(const std::string& scene) {
    auto engine = std::make_unique<eng::Engine>();
    GameScenes::registerAll(*engine);
    engine->scenes().loadScene(scene);
    return engine;
}
