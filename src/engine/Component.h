// Base of every behaviour attached to a scene object: the hooks the frame loop calls.
#pragma once
#include <string>

#include "engine/Routine.h"

namespace eng {

class Engine;
class GameObject;
class Gui;
struct Collision2D;
struct PointerEvent;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    /// The engine running this component's scene.
    Engine& engine() const;
    /// Another component of the same object, or nullptr.
    template <class T> T* getComponent() const;
    /// Demangled class name without namespace ("Button").
    std::string typeName() const;

    /// A disabled component gets no first-frame, frame or physics calls.
    bool enabled = true;

    // Hooks, in the order the loop calls them.
    /// On creation: after the whole scene or template tree was built and wired.
    virtual void awake() {}
    /// Before the first update of an active, enabled component.
    virtual void start() {}
    // The empty hooks note that they ran, so the loop calls them no more.
    virtual void fixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
    virtual void update() { emptyHooks_ |= kEmptyUpdate; }
    virtual void lateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
    /// When the object is destroyed (end of the frame) or its scene unloaded.
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onTriggerEnter(const Collision2D&) {}
    /// Immediate-mode debug drawing, after the scene is drawn.
    virtual void onGUI(Gui&) {}

    // Pointer events, delivered to the topmost widget under the pointer or its nearest
    // ancestor that handles pointers.
    virtual bool handlesPointer() const { return false; }
    /// Takes drags (begin, move, end) started on it or its descendants.
    virtual bool handlesDrag() const { return false; }
    /// A drag handler that moves along x only (a page swipe): it takes over a press only once
    /// the finger has gone mostly sideways, so an up-and-down wobble stays a tap.
    virtual bool dragsHorizontally() const { return false; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    /// Runs a step-wise routine owned by this component; it ends when the object does.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    bool isStarted() const { return started_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    static constexpr unsigned char kEmptyFixedUpdate = 1, kEmptyUpdate = 2, kEmptyLateUpdate = 4;
    unsigned char emptyHooks_ = 0;
};

} // namespace eng

#include "engine/GameObject.h"

template <class T> T* eng::Component::getComponent() const { return object_->getComponent<T>(); }
