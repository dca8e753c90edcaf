/*
 * Turns a chosen level number into the record the next scenes play: the number is capped, the
 * stored row is looked up through StorageAttempt, and the record goes into GameManager::GameLevel
 * before the Loading scene opens. Without a chosen game type the player is sent to the main menu.
 */
#include "flow/LevelHelper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Analytics.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"
#include "storage/LevelProgress.h"
#include "storage/StorageAttempt.h"

void LevelHelper::GoGame(eng::Engine& engine, int LevelNumber) {
    const auto& type = GameManager::ThisGameType;
    if (!type) {
        eng::Log::error("Level entry without a chosen game; back to the main menu");
        SceneOperation::GoScene(engine, EnumSceneManager::MainMenu);
        return;
    }
    // With a LevelMaxCount of 50, asking for level 51 enters level 50.
    const int level = std::min(LevelNumber, type->LevelMaxCount);
    std::shared_ptr<GameLevel> row;
    if (!StorageAttempt::run("Cannot enter level " + std::to_string(level),
                             [&] { row = LevelProgress::Stored(*type, level); }))
        return;
    // With no stored row yet, the new record needs these three keys, which the events below also
    // read.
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
