#include "games/yesno/ArrowsHint.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Preferences.h"
#include "flow/GameManager.h"
#include "games/yesno/CarController.h"

void ArrowsHint::start() {
    if (Hand) Hand->setActive(false);
}

void ArrowsHint::update() {
    if (done_ || !Hand || !carController) return;
    if (!showing_) {
        // The game scene loads behind the loading screen; the hint waits until it is shown.
        if (engine().scenes().activeScene() != gameObject().scene() || GameManager::IsGameOver) return;
        if (engine().prefs().getInt(kShownKey, 0) != 0) {
            done_ = true;
            return;
        }
        playedFor_ += engine().time().deltaTime();
        if (playedFor_ < Delay) return;
        playedFor_ = 0;
        engine().prefs().setInt(kShownKey, 1);
        engine().prefs().save();
        Hand->setActive(true);
        if (auto* motion = Hand->getComponent<eng::Animator>()) motion->play("Tap");
        showing_ = true;
        return;
    }
    playedFor_ += engine().time().deltaTime();
    if (playedFor_ >= Seconds || carController->selectedWay != 2 || GameManager::IsGameOver) finish();
}

void ArrowsHint::finish() {
    Hand->setActive(false);
    showing_ = false;
    done_ = true;
}
