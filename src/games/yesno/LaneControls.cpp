/*
 * Turns key presses and finished drags into the car's lane and speed calls; both paths do nothing
 * without a car or while the time scale is 0.
 */
#include "games/yesno/LaneControls.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "games/yesno/CarController.h"

void LaneControls::update() {
    if (!carController || engine().time().timeScale() == 0) return;
    const eng::Input& in = engine().input();
    if (in.keyDown(eng::Key::Up)) carController->UpButton();
    if (in.keyDown(eng::Key::Down)) carController->DownButton();
    const bool space = in.keyHeld(eng::Key::Space) || in.keyDown(eng::Key::Space);
    // Acts only when the key's state changes, so an idle space bar does not reset each frame the
    // speed the on-screen button has set.
    if (space && !spaceHeld_) carController->FastButton();
    if (!space && spaceHeld_) carController->CancelFastButton();
    spaceHeld_ = space;
}

void LaneControls::onEndDrag(const eng::PointerEvent& e) {
    if (!carController || engine().time().timeScale() == 0) return;
    if (engine().prefs().getInt(kSwipeKey, 0) == 0) return;
    const eng::Vec2 moved = e.position - e.pressPosition;
    // With the default 90, a drag of (40, -120) moves up a lane; (100, -95) is mostly sideways and
    // is ignored.
    if (std::fabs(moved.y) < SwipeDistance || std::fabs(moved.y) <= std::fabs(moved.x)) return;
    // Canvas y grows downwards.
    if (moved.y < 0) carController->UpButton();
    else carController->DownButton();
}
