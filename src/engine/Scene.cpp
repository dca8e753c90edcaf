#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace eng {

Scene::Scene(ObjectHost& host, std::string name, int buildIndex)
    : tree_{&host, this, std::move(name), {}}, buildIndex_(buildIndex) {}

Scene::~Scene() {
    while (!tree_.roots.empty()) tree_.roots.pop_back();
}

GameObject& Scene::createObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(parent ? *parent->home_ : tree_, name);
    GameObject& ref = *obj;
    if (parent) {
        obj->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        tree_.roots.push_back(std::move(obj));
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
    for (auto& r : tree_.roots)
        if (auto* f = findIn(*r, name, includeInactive)) return f;
    return nullptr;
}

} // namespace eng
