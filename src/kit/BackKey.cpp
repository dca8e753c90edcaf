#include "kit/BackKey.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

void BackKey::update() {
    if (OnBack && engine().input().keyDown(eng::Key::Escape)) OnBack();
}
