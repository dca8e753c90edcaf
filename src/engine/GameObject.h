// A scene object: name, tag, active flag, ordered children, a 2D transform and owned components.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectHost.h"
#include "engine/SceneTree.h"

namespace eng {

class Component;
class Engine;
class Scene;

/// A component as its object holds it: freed through its own class, so the object needs no
/// Component definition (components reach back to their object, which stays below them).
using OwnedComponent = std::unique_ptr<Component, void (*)(Component*)>;

class GameObject {
public:
    /// A new object of the scene tree `home` (made by Scene::createObject).
    GameObject(SceneTree& home, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    Engine& engine() const { return home_->host->engine(); }
    /// The engine as the engine's own components and systems reach it.
    ObjectHost& host() const { return *home_->host; }
    Scene* scene() const { return home_->scene; }

    // Components -----------------------------------------------------------------
    /// Adds a component; its creation hook runs now, or once the tree being built is
    /// complete when called while a scene or template is being built.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        T* made = new T(std::forward<Args>(args)...);
        OwnedComponent owned(made, [](Component* c) { delete static_cast<T*>(c); });
        made->object_ = this;
        attach(std::move(owned));
        return *made;
    }
    template <class T> T* getComponent() const {
        const Found* f = found<T>();
        return static_cast<T*>(f->component);
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        const Found* i = found<T>();
        for (const Found* end = found_.data() + found_.size(); i != end && i->type == &typeKey_<T> && i->component; ++i)
            out.push_back(static_cast<T*>(i->component));
        return out;
    }
    /// Calls `f(T&)` for each component that is a T, in the order they were added.
    template <class T, class F> void forEachComponent(F&& f) const {
        // Taken out before any call: a call may look up another type, which grows the rows.
        const Found* i = found<T>();
        const Found* end = found_.data() + found_.size();
        T* one = static_cast<T*>(i->component);
        if (!one) return;
        if (i + 1 == end || i[1].type != &typeKey_<T>) {
            f(*one);
            return;
        }
        std::vector<T*> all;
        for (; i != end && i->type == &typeKey_<T>; ++i) all.push_back(static_cast<T*>(i->component));
        for (T* t : all) f(*t);
    }
    /// Depth-first search of this object and its descendants.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// This object or its nearest ancestor carrying a T.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<OwnedComponent>& components() const { return components_; }

    // Activity -------------------------------------------------------------------
    bool activeSelf() const { return active_; }
    /// Shown: this object and all its parents are active.
    bool activeInHierarchy() const;
    void setActive(bool active) { active_ = active; }
    bool isDestroyed() const { return destroyed_; }

    // Hierarchy ------------------------------------------------------------------
    GameObject* parent() const { return parent_; }
    /// Moves this object under `newParent` (nullptr: a root of its scene), as the last child.
    /// With `keepWorldPosition` the world position stays, else the local one does.
    void setParent(GameObject* newParent, bool keepWorldPosition = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    /// The direct child with this name, or nullptr.
    GameObject* findChild(const std::string& childName) const;
    /// A descendant by a "a/b/c" path of names below this object.
    GameObject* findPath(const std::string& path) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// "Scene/Root/Child" path used by the automation driver.
    std::string path() const;

    // Transform (world units for world objects, canvas pixels inside a canvas) ---
    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 p) { localPosition_ = p; transformChanged(); }
    /// Rotation about the axis out of the screen, degrees, counter-clockwise.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; transformChanged(); }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) { localScale_ = s; transformChanged(); }
    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float degrees);
    /// Turns by `degrees` about the axis out of the screen.
    void rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }
    Vec2 lossyScale() const;
    /// Point in this object's local space to world space, and back.
    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;
    /// Bumped whenever this object's or a parent's transform is set from code.
    unsigned transformVersion() const { return transformVersion_; }

    /// A token that expires when the object is freed; see Ref.
    std::weak_ptr<int> lifeToken() const { return life_; }

private:
    friend class Engine;
    friend class Scene;
    void attach(OwnedComponent c);
    void transformChanged();
    std::unique_ptr<GameObject> detach();

    // The components of each type asked for, kept until one is added: every frame asks the
    // same few questions of every object, and a cast per component each time cost more than
    // the drawing. One row per component found, in order, or one empty row when none is.
    struct Found {
        const void* type;
        void* component;
    };
    template <class T> static inline const char typeKey_ = 0;
    template <class T> const Found* found() const {
        for (const Found& f : found_)
            if (f.type == &typeKey_<T>) return &f;
        const std::size_t first = found_.size();
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found_.push_back({&typeKey_<T>, t});
        if (found_.size() == first) found_.push_back({&typeKey_<T>, nullptr});
        return &found_[first];
    }
    mutable std::vector<Found> found_;

    SceneTree* home_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<OwnedComponent> components_;
    Vec2 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    unsigned transformVersion_ = 0;
    bool active_ = true;
    bool destroyed_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

/// Calls `f(object)` for `root` and every descendant, depth-first in sibling order.
template <class F> void forEachIn(GameObject& root, F&& f) {
    f(root);
    for (auto& c : root.children()) forEachIn(*c, f);
}

/// A pointer to an object (or one of its components) that reads as null once the
/// object has been destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    void reset(T* p = nullptr) {
        ptr_ = p;
        token_ = p ? objectOf(p).lifeToken() : std::weak_ptr<int>{};
    }
    T* get() const {
        if (!ptr_ || token_.expired() || objectOf(ptr_).isDestroyed()) return nullptr;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.get() == nullptr; }
    friend bool operator==(const Ref& ref, const T* p) { return ref.get() == p; }

private:
    static const GameObject& objectOf(const GameObject* o) { return *o; }
    template <class C> static const GameObject& objectOf(const C* c) { return c->gameObject(); }
    T* ptr_ = nullptr;
    std::weak_ptr<int> token_;
};

} // namespace eng
