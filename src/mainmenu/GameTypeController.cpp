#include "mainmenu/GameTypeController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"
#include "mainmenu/GameTypeModel.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

void GameTypeController::start() {
    if (!gameTypeModel) {
        eng::Log::error(gameObject().name + ": game card without a page marker");
        return;
    }
    for (auto& row : GameTypeService().List())
        if (row->SceneId == gameTypeModel->SceneId && row->OperationTypeId == OperationType) {
            gameType = row;
            break;
        }
    if (!gameType) {
        eng::Log::error(gameObject().name + ": no game type for " + toString(gameTypeModel->SceneId) + " with " +
                        toString(OperationType));
        return;
    }
    eng::Log::info(gameObject().name + " - " + toString(gameTypeModel->SceneId) + " - " + toString(gameType->GameTypeId));
    if (GameLevel) GameLevel->text = std::to_string(NextLevel());
}

int GameTypeController::NextLevel() const {
    ::GameLevel query;
    query.OperationTypeId = OperationType;
    query.GameTypeId = gameType->GameTypeId;
    try {
        int highest = 0;
        for (auto& row : GameLevelService().List(query)) highest = std::max(highest, row->Level);
        return highest + 1;
    } catch (const std::exception& e) {
        eng::Log::error(gameObject().name + ": cannot read the stored levels: " + e.what());
        return 1;
    }
}

void GameTypeController::GoOperation() {
    if (!gameType) return;
    GameManager::ThisGameType = gameType;
    SceneOperation::GoScene(engine(), EnumSceneManager::Level);
}

void GameTypeController::Quit() { engine().quit(); }
