#include "mainmenu/GameTypeController.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"
#include "mainmenu/GameTypeModel.h"
#include "storage/GameTypeService.h"
#include "storage/LevelProgress.h"
#include "storage/StorageAttempt.h"

void GameTypeController::start() {
    eng::LinkCheck(*this)
        .need("gameTypeModel", gameTypeModel)
        .need("GameLevel", GameLevel)
        .need("LevelCaption", LevelCaption)
        .need("DoneStars", DoneStars)
        .need("StarTotal", StarTotal);
    if (!gameTypeModel) return;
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
    ShowProgress();
}

void GameTypeController::ShowProgress() {
    int next = 1, stars = 0;
    StorageAttempt::run(gameObject().name + ": cannot read the stored levels", [&] {
        const auto rows = LevelProgress::Stored(*gameType);
        next = LevelProgress::NextLevel(*gameType, rows);
        stars = LevelProgress::Stars(*gameType, rows);
    });
    // Past the last level there is no level to name: the card shows the game done.
    const bool done = next > std::max(1, gameType->LevelMaxCount);
    if (GameLevel) {
        GameLevel->text = std::to_string(next);
        GameLevel->gameObject().setActive(!done);
    }
    if (LevelCaption && done) LevelCaption->text = kAllDone;
    if (DoneStars) DoneStars->setActive(done);
    if (StarTotal) StarTotal->text = std::to_string(stars);
}

void GameTypeController::GoOperation() {
    if (!gameType) return;
    // Set before the scene change, so the choice is in place for the level map and for the menu's
    // scroll back later.
    GameManager::ThisGameType = gameType;
    SceneOperation::GoScene(engine(), EnumSceneManager::Level);
}

void GameTypeController::Quit() { engine().quit(); }
