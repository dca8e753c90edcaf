// Moving the loads of the see-saw with the ends of its lever.
#include "games/bigorsmall/SeeSaw.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/LinkCheck.h"

eng::Vec2 SeeSaw::EndShift(float degrees, float halfLength, int side) {
    const float a = degrees * 3.14159265f / 180;
    const float x = static_cast<float>(side) * halfLength;
    // Counter-clockwise on a screen whose y points down: the right end rises.
    return {x * std::cos(a) - x, -x * std::sin(a)};
}

void SeeSaw::start() {
    if (!eng::LinkCheck(*this).need("Lever", Lever).ok()) {
        enabled = false;
        return;
    }
    lateUpdate();
}

void SeeSaw::lateUpdate() {
    const float degrees = Lever->localRotation();
    for (eng::GameObject* o : LeftEnd) o->setLocalPosition(EndShift(degrees, HalfLength, -1));
    for (eng::GameObject* o : RightEnd) o->setLocalPosition(EndShift(degrees, HalfLength, 1));
}
