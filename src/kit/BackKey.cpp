#include "kit/BackKey.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

void BackKey::update() {
    // A scene loading behind the loading screen is not on the screen yet: the key is not its.
    if (gameObject().scene() != engine().scenes().activeScene()) return;
    if (OnBack && engine().input().keyDown(eng::Key::Escape)) OnBack();
}
