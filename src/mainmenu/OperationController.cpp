#include "mainmenu/OperationController.h"

#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "flow/SceneOperation.h"

void OperationController::GoLevel() {
    // The level map sends a missing game type home anyway; going there directly saves a load.
    if (!GameManager::ThisGameType) {
        GoGameSelectMenu();
        return;
    }
    GameManager::ThisGameType->OperationTypeId = enumOperationType;
    SceneOperation::GoScene(engine(), EnumSceneManager::Level);
}

void OperationController::GoGameSelectMenu() { SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu); }

void OperationController::Quit() { engine().quit(); }
