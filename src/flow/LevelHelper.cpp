#include "flow/LevelHelper.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Analytics.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"
#include "storage/GameLevelService.h"

void LevelHelper::GoGame(eng::Engine& engine, int LevelNumber) {
    const auto& type = GameManager::ThisGameType;
    if (!type) {
        eng::Log::error("Level entry without a chosen game; back to the main menu");
        SceneOperation::GoScene(engine, EnumSceneManager::MainMenu);
        return;
    }
    const int level = std::min(LevelNumber, type->LevelMaxCount);
    try {
        GameLevel query;
        query.GameTypeId = type->GameTypeId;
        query.OperationTypeId = type->OperationTypeId;
        query.Level = level;
        auto rows = GameLevelService().List(query);
        if (!rows.empty()) {
            GameManager::GameLevel = rows.front();
        } else {
            auto fresh = std::make_shared<GameLevel>();
            fresh->Level = level;
            fresh->OperationTypeId = type->OperationTypeId;
            fresh->GameTypeId = type->GameTypeId;
            GameManager::GameLevel = fresh;
        }
    } catch (const std::exception& e) {
        eng::Log::error(std::string("Cannot enter level ") + std::to_string(level) + ": " + e.what());
        return;
    }
    const GameLevel& g = *GameManager::GameLevel;
    engine.analytics().logEvent("OperationType_" + toString(g.OperationTypeId));
    engine.analytics().logEvent("GameType_" + toString(g.GameTypeId));
    engine.analytics().logEvent("Level_" + std::to_string(g.Level));
    SceneOperation::GoScene(engine, EnumSceneManager::Loading);
}
