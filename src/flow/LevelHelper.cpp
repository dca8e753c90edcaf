// Level entry: the level record of the play state, the three analytics events, the loading screen.
#include "flow/LevelHelper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Analytics.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"
#include "storage/LevelProgress.h"
#include "storage/ResultStore.h"
#include "storage/StorageAttempt.h"

void LevelHelper::GoGame(eng::Engine& engine, int LevelNumber) {
    const auto& type = GameManager::ThisGameType;
    if (!type) {
        eng::Log::error("Level entry without a chosen game; back to the main menu");
        SceneOperation::GoScene(engine, EnumSceneManager::MainMenu);
        return;
    }
    const int level = std::clamp(LevelNumber, 1, std::max(1, type->LevelMaxCount));
    // Results kept from an earlier run go in first, so the stored row read next is up to date.
    ResultStore::Flush();
    std::shared_ptr<GameLevel> row;
    // When the stored row cannot be read the level is entered anyway: its result is merged into
    // the stored row when it is saved, so nothing stored is lost.
    StorageAttempt::run("Cannot read the stored result of level " + std::to_string(level),
                        [&] { row = LevelProgress::Stored(*type, level); });
    if (!row) {
        row = std::make_shared<GameLevel>();
        row->Level = level;
        row->OperationTypeId = type->OperationTypeId;
        row->GameTypeId = type->GameTypeId;
    }
    GameManager::GameLevel = row;
    const GameLevel& g = *GameManager::GameLevel;
    engine.analytics().logEvent("OperationType_" + toString(g.OperationTypeId));
    engine.analytics().logEvent("GameType_" + toString(g.GameTypeId));
    engine.analytics().logEvent("Level_" + std::to_string(g.Level));
    SceneOperation::GoScene(engine, EnumSceneManager::Loading);
}
