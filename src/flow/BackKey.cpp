/*
 * Turns an Escape press into a menu action chosen by GameManager::IsGameOver; without a controller
 * it does nothing.
 */
#include "flow/BackKey.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"

void BackKey::update() {
    if (!controller || !engine().input().keyDown(eng::Key::Escape)) return;
    if (GameManager::IsGameOver)
        controller->LevelMenu();
    else
        controller->PauseToogle();
}
