#include "games/yesno/CameraFollowObject.h"

#include "engine/GameObject.h"

// After the car has moved this frame, so the road does not shake.
void CameraFollowObject::lateUpdate() {
    if (!player) return;
    gameObject().setPosition({player->position().x + offset.x, gameObject().position().y});
}
