// One loaded screen: its root objects, its name and build index.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class GameObject;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return *engine_; }

    /// A new root object of this scene (or a child of `parent`, which must belong here).
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// First object (depth-first, roots in order) with this name, or nullptr.
    GameObject* find(const std::string& name, bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace eng
