// Screen-corner measurement through the main camera and the bullet-removing screen edge.
#include "kit/ScreenEdgeColliders.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/world/Camera.h"

void ScreenEdgeColliders::ReCameraCollider(eng::Engine& engine) {
    eng::Camera* camera = engine.mainCamera();
    if (!camera) {
        eng::Log::error("Camera.main not found, failed to create edge colliders");
        return;
    }
    if (!camera->orthographic) {
        eng::Log::error("Camera.main is not Orthographic, failed to create edge colliders");
        return;
    }
    float w = static_cast<float>(camera->pixelW());
    float h = static_cast<float>(camera->pixelH());
    bottomLeft = camera->screenToWorldPoint({0, 0});
    topLeft = camera->screenToWorldPoint({0, h});
    topRight = camera->screenToWorldPoint({w, h});
    bottomRight = camera->screenToWorldPoint({w, 0});
    bottomLeft.y += 2;
    bottomRight.y += 2;
}

void ScreenEdgeColliders::AddCollider() {
    ReCameraCollider(engine());
    auto* edge = getComponent<eng::EdgeCollider2D>();
    if (!edge) edge = &gameObject().addComponent<eng::EdgeCollider2D>();
    // Clockwise, so what flies inside the screen stays in and hits the edge.
    edge->setPoints({bottomLeft, topLeft, topRight, bottomRight, bottomLeft});
}

void ScreenEdgeColliders::start() { AddCollider(); }

void ScreenEdgeColliders::onCollisionEnter(const eng::Collision2D& collision) { removeBullet(collision); }

// A trigger bullet touches the edge as much as a solid one does.
void ScreenEdgeColliders::onTriggerEnter(const eng::Collision2D& collision) { removeBullet(collision); }

void ScreenEdgeColliders::removeBullet(const eng::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->tag == "Bullet") engine().destroy(*collision.gameObject);
}
