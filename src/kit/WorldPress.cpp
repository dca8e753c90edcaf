// The world object under a new press.
#include "kit/WorldPress.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/world/Camera.h"

eng::Collider2D* WorldPress::pressed(eng::Engine& engine, const std::string& tag) {
    const eng::Input& input = engine.input();
    if (!input.pointerDown()) return nullptr;
    const eng::Vec2 at = input.pointerPosition();
    // Widgets are tested with the canvas point itself; only the physics query needs it turned into
    // world space.
    if (engine.events().overWidget(at)) return nullptr;
    const eng::Camera* camera = engine.mainCamera();
    if (!camera) return nullptr;
    eng::Collider2D* hit = engine.physics().overlapPoint(camera->canvasToWorld(at));
    // Just the one collider returned is checked, so a differently tagged one there gives nullptr.
    return hit && hit->gameObject().tag == tag ? hit : nullptr;
}
