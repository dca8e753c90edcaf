/*
 * Puts its object back against the shared top-right screen corner every frame, after start() has
 * refreshed that corner once.
 */
#include "games/yesno/CanvasReLocation.h"

#include "engine/GameObject.h"
#include "kit/ScreenEdgeColliders.h"

void CanvasReLocation::start() {
    ScreenEdgeColliders::ReCameraCollider(engine());
    place();
}

void CanvasReLocation::update() { place(); }

void CanvasReLocation::place() {
    gameObject().setPosition({ScreenEdgeColliders::topRight.x + offset, gameObject().position().y});
}
