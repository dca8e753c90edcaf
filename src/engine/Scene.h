// One loaded screen: its root objects, its name and build index.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectHost.h"
#include "engine/SceneTree.h"

namespace eng {

class Engine;
class GameObject;

class Scene {
public:
    Scene(ObjectHost& host, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return tree_.name; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return tree_.host->engine(); }
    /// The engine as the engine's own pieces reach it.
    ObjectHost& host() const { return *tree_.host; }

    /// A new root object of this scene (or a child of `parent`, which must belong here).
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return tree_.roots; }
    /// First object (depth-first, roots in order) with this name, or nullptr.
    GameObject* find(const std::string& name, bool includeInactive = false) const;

private:
    friend class Engine;
    friend class SceneManager;
    SceneTree tree_;
    int buildIndex_;
};

} // namespace eng
