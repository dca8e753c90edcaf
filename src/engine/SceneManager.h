// Registered scenes by name and index; full loads queued between frames; additive background loads.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class ObjectHost;
class Scene;

/// Handle of an additive background load.
class AsyncLoad {
public:
    bool isDone() const { return done_; }
    /// 0 to 1.
    float progress() const { return progress_; }
    Scene* scene() const { return scene_; }

private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0;
    int framesLeft_ = 0;
    int index_ = -1;
    Scene* scene_ = nullptr;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    explicit SceneManager(ObjectHost& host);
    ~SceneManager();

    /// Registers a screen under its name and build index; the builder lays out its objects.
    void registerScene(const std::string& name, int index, Builder builder);
    /// Forgets a registration (tests, or a screen switched off).
    void unregisterScene(const std::string& name);
    bool hasScene(const std::string& name) const;
    bool hasScene(int index) const;
    std::string nameOf(int index) const;

    /// Replaces every loaded scene by `name` at the start of the next frame.
    /// An unknown name logs one error line and changes nothing; returns false then.
    bool loadScene(const std::string& name);
    bool loadScene(int index);
    /// Loads scene `index` next to the loaded ones over a few frames; it runs as soon as
    /// it is loaded, before it is made active. Returns nullptr (and logs) for an unknown index.
    std::shared_ptr<AsyncLoad> loadSceneAdditiveAsync(int index);

    Scene* activeScene() const { return active_; }
    /// Makes a loaded scene the active one (new objects go there); false if not loaded.
    bool setActiveScene(Scene* scene);
    Scene* sceneByIndex(int index) const;
    Scene* sceneByName(const std::string& name) const;
    /// Loaded scenes in load order (the persistent scene is not among them).
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }
    /// Holds the objects that survive scene loads.
    Scene& persistentScene();
    /// Visits every loaded object depth-first (scenes in load order, persistent last).
    void forEachObject(const std::function<void(GameObject&)>& f) const;

    /// Applies a queued full load; called by the engine between frames.
    void applyPending();
    /// Advances background loads; called once per frame.
    void advanceAsync();
    bool hasPendingLoad() const { return pendingIndex_ >= 0; }

private:
    struct Entry {
        std::string name;
        int index;
        Builder builder;
    };
    const Entry* entry(int index) const;
    const Entry* entry(const std::string& name) const;
    Scene& build(const Entry& e, bool makeActive);

    ObjectHost& host_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    Scene* active_ = nullptr;
    int pendingIndex_ = -1;
};

} // namespace eng
