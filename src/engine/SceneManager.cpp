#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace eng {
namespace {
// Frames an additive load takes: long enough that callers see it in progress.
constexpr int kAsyncFrames = 3;
} // namespace

SceneManager::SceneManager(ObjectHost& host) : host_(host) {}

SceneManager::~SceneManager() {
    for (auto& s : scenes_)
        for (auto& r : s->roots()) host_.notifyDestroy(*r);
    scenes_.clear();
    if (persistent_) {
        for (auto& r : persistent_->roots()) host_.notifyDestroy(*r);
        persistent_.reset();
    }
}

void SceneManager::registerScene(const std::string& name, int index, Builder builder) {
    // Drops entries that share either the name or the index, so both stay unique. With A at 1 and
    // B at 2, registering B at 1 removes both.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.name == name || e.index == index; }),
                   entries_.end());
    entries_.push_back({name, index, std::move(builder)});
}

const SceneManager::Entry* SceneManager::entry(int index) const {
    for (auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::entry(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

void SceneManager::unregisterScene(const std::string& name) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }),
                   entries_.end());
}

bool SceneManager::hasScene(const std::string& name) const { return entry(name) != nullptr; }
bool SceneManager::hasScene(int index) const { return entry(index) != nullptr; }

std::string SceneManager::nameOf(int index) const {
    const Entry* e = entry(index);
    return e ? e->name : std::string();
}

bool SceneManager::loadScene(const std::string& name) {
    const Entry* e = entry(name);
    if (!e) {
        Log::error("Scene '" + name + "' is not built; staying on the current screen");
        return false;
    }
    // A later request overwrites an earlier one, while a failed request leaves the earlier one
    // queued.
    pendingIndex_ = e->index;
    return true;
}

bool SceneManager::loadScene(int index) {
    const Entry* e = entry(index);
    if (!e) {
        Log::error("Scene " + std::to_string(index) + " is not built; staying on the current screen");
        return false;
    }
    pendingIndex_ = index;
    return true;
}

Scene& SceneManager::build(const Entry& e, bool makeActive) {
    scenes_.push_back(std::make_unique<Scene>(host_, e.name, e.index));
    Scene& s = *scenes_.back();
    if (makeActive) active_ = &s;
    host_.beginConstruction();
    if (e.builder) e.builder(s);
    host_.endConstruction();
    return s;
}

void SceneManager::applyPending() {
    if (pendingIndex_ < 0) return;
    const Entry* e = entry(pendingIndex_);
    pendingIndex_ = -1;
    if (!e) return;
    for (auto& s : scenes_)
        for (auto& r : s->roots()) host_.notifyDestroy(*r);
    active_ = nullptr;
    async_.clear();
    // The scene list is swapped out first so that objects freed now see no half-dead scene.
    auto old = std::move(scenes_);
    scenes_.clear();
    old.clear();
    build(*e, true);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAdditiveAsync(int index) {
    if (!entry(index)) {
        Log::error("Scene " + std::to_string(index) + " is not built; nothing to load");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->index_ = index;
    op->framesLeft_ = kAsyncFrames;
    async_.push_back(op);
    return op;
}

void SceneManager::advanceAsync() {
    for (size_t i = 0; i < async_.size(); ++i) {
        // The copied pointer and the index loop matter because a builder may start another
        // additive load, which can reallocate async_. Such a load is already advanced once in this
        // same pass.
        auto op = async_[i];
        if (op->done_) continue;
        // Starting from 3 frames, progress reads 1/3, then 2/3, and the third pass builds the
        // scene and sets 1.
        if (--op->framesLeft_ > 0) {
            op->progress_ = 1.0f - static_cast<float>(op->framesLeft_) / kAsyncFrames;
            continue;
        }
        // If the index was unregistered meanwhile, the load still completes but scene() stays
        // null, so callers must check it.
        if (const Entry* e = entry(op->index_)) op->scene_ = &build(*e, false);
        op->progress_ = 1;
        op->done_ = true;
    }
    async_.erase(std::remove_if(async_.begin(), async_.end(), [](auto& op) { return op->done_; }), async_.end());
}

bool SceneManager::setActiveScene(Scene* scene) {
    // Only addresses are compared, so `scene` is not dereferenced; null and the persistent scene
    // both give false.
    for (auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::sceneByIndex(int index) const {
    for (auto& s : scenes_)
        if (s->buildIndex() == index) return s.get();
    return nullptr;
}

Scene* SceneManager::sceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void SceneManager::forEachObject(const std::function<void(GameObject&)>& f) const {
    struct Walk {
        static void go(GameObject& o, const std::function<void(GameObject&)>& fn) {
            fn(o);
            for (auto& c : o.children()) go(*c, fn);
        }
    };
    for (auto& s : scenes_)
        for (auto& r : s->roots()) Walk::go(*r, f);
    if (persistent_)
        for (auto& r : persistent_->roots()) Walk::go(*r, f);
}

Scene& SceneManager::persistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>(host_, "DontDestroyOnLoad", -1);
    return *persistent_;
}

} // namespace eng
