// The visible screen's corners in world units, shared by the action games, and a closed edge
// collider along them that removes bullets flying off the screen.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Engine;
}

class ScreenEdgeColliders : public eng::Component {
public:
    /// Corners as last measured, world units; the two bottom ones raised by 2. They start at
    /// (0, 0) and keep their values across scene changes and failed measurements.
    static inline eng::Vec2 bottomLeft{};
    static inline eng::Vec2 topLeft{};
    static inline eng::Vec2 topRight{};
    static inline eng::Vec2 bottomRight{};

    /// Measures the corners through the main camera, which must be orthographic; otherwise logs
    /// an error and leaves them as they were.
    static void ReCameraCollider(eng::Engine& engine);

    /// Measures the corners and sets this object's edge collider (added when missing) to the
    /// closed chain through them. The points are taken as local coordinates, so the object is
    /// expected at the world origin without rotation or scale.
    void AddCollider();

    void start() override;
    void onCollisionEnter(const eng::Collision2D& collision) override;
    void onTriggerEnter(const eng::Collision2D& collision) override;

private:
    void removeBullet(const eng::Collision2D& collision);
};
