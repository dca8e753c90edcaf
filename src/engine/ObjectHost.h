// What the objects of a scene, their components and the engine's own systems reach in the
// engine that runs them. The engine implements it, so all of those build below the engine.
#pragma once
#include <functional>

#include "engine/Routine.h"

namespace eng {

class BodyRegistry;
class Camera;
class Component;
class Engine;
class GameObject;

class ObjectHost {
public:
    /// The engine itself, for the game code an object or a component hands it to.
    virtual Engine& engine() = 0;
    /// Canvas (logical) size in pixels.
    virtual int canvasWidth() const = 0;
    virtual int canvasHeight() const = 0;
    /// The camera tagged "MainCamera" (active scene first), or nullptr.
    virtual Camera* mainCamera() const = 0;
    /// Visits every loaded object depth-first (scenes in load order, persistent last).
    virtual void forEachObject(const std::function<void(GameObject&)>& f) const = 0;
    /// Where colliders and rigidbodies join the physics world.
    virtual BodyRegistry& bodies() = 0;

    // Lifecycle: called by objects, components and the scene manager.
    virtual void registerComponent(Component* c) = 0;
    virtual void unregisterComponent(Component* c) = 0;
    /// Runs `routine` for `owner` until it ends or the owner goes away.
    virtual void startRoutine(Component* owner, Routine routine) = 0;
    /// Frees the routines of a component that goes away.
    virtual void dropRoutines(Component* owner) = 0;
    /// Everything between these runs while a scene or template tree is built: creation hooks
    /// wait until the outermost build ends.
    virtual void beginConstruction() = 0;
    virtual void endConstruction() = 0;
    /// Calls onDestroy on the components of a tree that is about to be freed.
    virtual void notifyDestroy(GameObject& root) = 0;

protected:
    ~ObjectHost() = default;
};

} // namespace eng
