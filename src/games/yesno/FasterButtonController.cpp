/*
 * Pressing copies the car's FastSpeed into its AddSpeed, and lifting or sliding off puts back 1;
 * without a car, held_ still tracks the press.
 */
#include "games/yesno/FasterButtonController.h"

#include "engine/GameObject.h"
#include "games/yesno/CarController.h"

void FasterButtonController::onPointerDown(const eng::PointerEvent&) {
    held_ = true;
    if (carController) carController->AddSpeed = carController->FastSpeed;
}

void FasterButtonController::onPointerUp(const eng::PointerEvent&) { release(); }

void FasterButtonController::onPointerExit(const eng::PointerEvent&) { release(); }

void FasterButtonController::onDestroy() { held_ = false; }

void FasterButtonController::release() {
    held_ = false;
    if (carController) carController->AddSpeed = 1;
}
