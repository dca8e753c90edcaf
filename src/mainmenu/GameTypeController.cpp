/*
 * Connects one menu card to its game type. start() searches for the row matching the page's scene
 * and the card's operation; NextLevel() and GoOperation() then work from that row.
 */
#include "mainmenu/GameTypeController.h"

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
    eng::LinkCheck(*this).need("gameTypeModel", gameTypeModel).need("GameLevel", GameLevel);
    if (!gameTypeModel) return;
    for (auto& row : GameTypeService().List())
        if (row->SceneId == gameTypeModel->SceneId && row->OperationTypeId == OperationType) {
            gameType = row;
            break;
        }
    // Without a row the label keeps the text it was built with, and GoOperation() ignores taps.
    if (!gameType) {
        eng::Log::error(gameObject().name + ": no game type for " + toString(gameTypeModel->SceneId) + " with " +
                        toString(OperationType));
        return;
    }
    eng::Log::info(gameObject().name + " - " + toString(gameTypeModel->SceneId) + " - " + toString(gameType->GameTypeId));
    if (GameLevel) GameLevel->text = std::to_string(NextLevel());
}

// Needs gameType to be set, as it is dereferenced untested. If reading throws, the answer stays 1.
int GameTypeController::NextLevel() const {
    int next = 1;
    StorageAttempt::run(gameObject().name + ": cannot read the stored levels",
                        [&] { next = LevelProgress::NextLevel(LevelProgress::Stored(*gameType)); });
    return next;
}

void GameTypeController::GoOperation() {
    if (!gameType) return;
    // Set before the scene change, so the choice is in place for the level map and for the menu's
    // scroll back later.
    GameManager::ThisGameType = gameType;
    SceneOperation::GoScene(engine(), EnumSceneManager::Level);
}

void GameTypeController::Quit() { engine().quit(); }
