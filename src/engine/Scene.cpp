/*
 * Owns the root objects of a screen while each parent owns its children, so destroying a scene
 * frees whole trees. Searches walk the same trees from the roots down.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

// Frees the roots one by one from the last to the first.
Scene::~Scene() {
    while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::createObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*engine_, this, name);
    // Taken before the move empties obj; the object itself keeps its address.
    GameObject& ref = *obj;
    if (parent) {
        obj->parent_ = parent;
        obj->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return ref;
}

namespace {
GameObject* findIn(const GameObject& o, const std::string& name, bool includeInactive) {
    // An inactive object hides its whole subtree, active children included.
    if (!includeInactive && !o.activeSelf()) return nullptr;
    if (o.name == name) return const_cast<GameObject*>(&o);
    for (auto& c : o.children())
        if (auto* f = findIn(*c, name, includeInactive)) return f;
    return nullptr;
}
} // namespace

GameObject* Scene::find(const std::string& name, bool includeInactive) const {
    for (auto& r : roots_)
        if (auto* f = findIn(*r, name, includeInactive)) return f;
    return nullptr;
}

} // namespace eng
