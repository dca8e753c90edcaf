#include "engine/Engine.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/HookGuard.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/ads/AdsProvider.h"
#include "engine/audio/AudioSystem.h"
#include "engine/debug/Gui.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameRenderer.h"
#include "engine/world/Camera.h"

namespace eng {

namespace {
// Sixty frames of 1/60 s add up to a hair less than a second in float; without this slack a
// one-second wait would take 61 frames and every game clock would run slow.
constexpr float kWaitSlack = 1e-4f;
} // namespace

// One running routine. remaining is the time left in the current wait and matters only for the two
// timed kinds. Entries are held by pointer, so references to them survive growth of routines_.
struct Engine::RoutineEntry {
    Component* owner;
    Routine routine;
    float remaining = 0;
    long long startedFrame = 0;
    bool cancelled = false;
};

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    scenes_ = std::make_unique<SceneManager>(*this);
    input_ = std::make_unique<Input>();
    events_ = std::make_unique<EventSystem>(*this, *input_);
    physics_ = std::make_unique<Physics>(*this);
    audio_ = std::make_unique<AudioSystem>(options_.audio);
    prefs_ = std::make_unique<Preferences>();
    gui_ = std::make_unique<Gui>(*this, *input_);
    ads_ = std::make_unique<AdsProvider>(time_, *scenes_, setting("ads", "ready"));
    analytics_ = std::make_unique<Analytics>();
}

Engine::~Engine() {
    // Scenes go first, while every subsystem their components use is still alive.
    scenes_.reset();
    routines_.clear();
}

std::string Engine::setting(const std::string& key, const std::string& fallback) const {
    auto it = options_.settings.find(key);
    return it == options_.settings.end() ? fallback : it->second;
}

void Engine::registerComponent(Component* c) {
    components_.push_back(c);
    if (constructionDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else {
        c->awoken_ = true;
        HookGuard::run(c, "awake", [c] { c->awake(); });
    }
}

void Engine::unregisterComponent(Component* c) {
    dropRoutines(c);
    auto it = std::find(components_.begin(), components_.end(), c);
    // The slot is cleared, not erased, so a loop over components_ in progress keeps its positions;
    // sweepDestroyed() removes the nulls.
    if (it != components_.end()) *it = nullptr;
    std::replace(pendingAwake_.begin(), pendingAwake_.end(), c, static_cast<Component*>(nullptr));
}

void Engine::beginConstruction() { ++constructionDepth_; }

void Engine::endConstruction() {
    // Builds nest: with a template instantiated inside another, the depth goes 2 to 1 and nothing
    // happens, then 1 to 0 and all waiting components awake.
    if (--constructionDepth_ > 0) return;
    awakePending();
}

void Engine::awakePending() {
    auto list = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (Component* c : list) {
        if (!c || c->awoken_) continue;
        c->awoken_ = true;
        HookGuard::run(c, "awake", [c] { c->awake(); });
    }
}

// The gate for start and frame hooks. The null test comes first because freed components leave
// null slots.
bool Engine::runnable(const Component* c) const {
    return c && c->enabled && c->awoken_ && !c->destroyed_ && !c->object_->isDestroyed() &&
           c->object_->activeInHierarchy();
}

void Engine::runStarts() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && !c->started_ && runnable(c)) {
            c->started_ = true;
            HookGuard::run(c, "start", [c] { c->start(); });
        }
    }
}

void Engine::runHook(void (Component::*hook)()) {
    const unsigned char empty = hook == &Component::fixedUpdate ? Component::kEmptyFixedUpdate
                                : hook == &Component::update    ? Component::kEmptyUpdate
                                                                : Component::kEmptyLateUpdate;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && !(c->emptyHooks_ & empty) && c->started_ && runnable(c))
            HookGuard::run(c, "frame hook", [c, hook] { (c->*hook)(); });
    }
}

void Engine::startRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return;
    auto e = std::make_unique<RoutineEntry>();
    e->owner = owner;
    e->routine = std::move(routine);
    e->startedFrame = time_.frameCount();
    RoutineEntry& ref = *e;
    routines_.push_back(std::move(e));
    // A routine runs at once up to its first wait, as the caller expects.
    HookGuard::run(owner, "routine", [&ref] { ref.routine.resume(); });
    if (!ref.routine.done()) ref.remaining = ref.routine.wait().seconds;
}

// Entries are only flagged, since the caller may be the very routine being dropped, and erasing it
// would destroy it while it runs. runRoutines() erases them later.
void Engine::dropRoutines(Component* owner) {
    for (auto& e : routines_)
        if (e->owner == owner) e->cancelled = true;
}

void Engine::runRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.cancelled || e.routine.done() || e.startedFrame == time_.frameCount()) continue;
        if (!e.owner->object_->activeInHierarchy()) continue;
        const RoutineWait& w = e.routine.wait();
        bool ready = false;
        switch (w.kind) {
        case RoutineWait::Kind::NextFrame: ready = true; break;
        case RoutineWait::Kind::ScaledSeconds:
            e.remaining -= time_.deltaTime();
            ready = e.remaining <= kWaitSlack;
            break;
        case RoutineWait::Kind::UnscaledSeconds:
            e.remaining -= time_.unscaledDeltaTime();
            ready = e.remaining <= kWaitSlack;
            break;
        case RoutineWait::Kind::Until: ready = !w.condition || w.condition(); break;
        }
        if (!ready) continue;
        HookGuard::run(e.owner, "routine", [&e] { e.routine.resume(); });
        if (!e.routine.done()) e.remaining = e.routine.wait().seconds;
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](auto& e) { return e->cancelled || e->routine.done(); }),
                    routines_.end());
}

void Engine::step(float unscaledSeconds) {
    scenes_->applyPending();
    time_.beginFrame(unscaledSeconds);
    input_->beginFrame();
    events_->processQueued();
    runStarts();

    const float fixed = time_.fixedDeltaTime();
    // Scaled time is saved up and spent in fixed slices: with a slice of 0.02 s, a frame of 0.05 s
    // runs two steps and leaves 0.01 s for the next frame.
    physicsAccumulator_ += time_.deltaTime();
    int steps = 0;
    while (physicsAccumulator_ >= fixed && steps < 5) {
        runHook(&Component::fixedUpdate);
        physics_->step(fixed);
        physicsAccumulator_ -= fixed;
        ++steps;
    }
    if (steps == 5) physicsAccumulator_ = 0; // too far behind: drop the backlog

    runHook(&Component::update);
    runRoutines();
    runHook(&Component::lateUpdate);
    gui_->runFrame();
    scenes_->advanceAsync();

    // Without a delay, destroy() only marks and queues, so delayed_ does not change during this
    // loop. The small slack lets an object go in the frame it is due despite rounding.
    for (auto& d : delayed_)
        if (!d.token.expired() && time_.time() + 1e-6 >= d.at) destroy(*d.object);
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [this](const DelayedDestroy& d) {
                                      // The token is tested first, as the object pointer may be
                                      // read only while the token lives.
                                      return d.token.expired() || d.object->isDestroyed() || time_.time() + 1e-6 >= d.at;
                                  }),
                   delayed_.end());
    sweepDestroyed();
    audio_->update();
}

// A parent decides the scene, whichever one is active. With neither a parent nor an active scene,
// the object goes to the persistent scene.
GameObject& Engine::createObject(const std::string& name, GameObject* parent) {
    if (parent) return parent->scene()->createObject(name, parent);
    Scene* s = scenes_->activeScene();
    return s ? s->createObject(name) : scenes_->persistentScene().createObject(name);
}

GameObject& Engine::instantiate(const Template& tmpl, GameObject* parent, std::optional<Vec2> worldPosition) {
    beginConstruction();
    GameObject& root = createObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    // Placed before construction ends, so awake() already sees the final position.
    if (worldPosition) root.setPosition(*worldPosition);
    endConstruction();
    return root;
}

void Engine::destroy(GameObject& object, float delaySeconds) {
    if (object.isDestroyed()) return;
    if (delaySeconds > 0) {
        // The object is not marked yet and runs normally until then: at time 10 with a delay of 2
        // it is due at 12. The token tells whether it was freed earlier.
        delayed_.push_back({object.lifeToken(), &object, time_.time() + delaySeconds});
        return;
    }
    object.destroyed_ = true;
    toDestroy_.push_back(&object);
}

void Engine::notifyDestroy(GameObject& root) {
    for (auto& c : root.children_) notifyDestroy(*c);
    for (auto& c : root.components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        dropRoutines(c.get());
        if (c->awoken_) HookGuard::run(c.get(), "onDestroy", [&c] { c->onDestroy(); });
    }
}

void Engine::sweepDestroyed() {
    // An onDestroy() may destroy further objects; they land in the emptied queue and are handled
    // by the next round of the same sweep.
    while (!toDestroy_.empty()) {
        std::vector<std::pair<GameObject*, std::weak_ptr<int>>> batch;
        for (GameObject* o : toDestroy_) batch.emplace_back(o, o->lifeToken());
        toDestroy_.clear();
        for (auto& [o, token] : batch) {
            if (token.expired()) continue; // freed with a destroyed parent
            notifyDestroy(*o);
            std::unique_ptr<GameObject> owned = o->detach();
            owned.reset();
        }
    }
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    Scene& keep = scenes_->persistentScene();
    if (root->scene() == &keep) return;
    std::unique_ptr<GameObject> owned = root->detach();
    struct Move {
        static void go(GameObject& o, Scene* s) {
            o.home_ = &s->tree_;
            for (auto& c : o.children_) go(*c, s);
        }
    };
    Move::go(*owned, &keep);
    keep.tree_.roots.push_back(std::move(owned));
}

GameObject* Engine::find(const std::string& name) const {
    for (auto& s : scenes_->loaded())
        if (auto* o = s->find(name)) return o;
    return scenes_->persistentScene().find(name);
}

Camera* Engine::mainCamera() const {
    Camera* found = nullptr;
    auto consider = [&](Scene& s) {
        if (found) return;
        for (auto& r : s.roots()) {
            if (found) return;
            forEachIn(*r, [&](GameObject& o) {
                // forEachIn() cannot be stopped, so the visitor does nothing once a camera is
                // found. A tagged object without an enabled camera does not end the search.
                if (found || o.tag != "MainCamera" || !o.activeInHierarchy()) return;
                if (auto* cam = o.getComponent<Camera>(); cam && cam->enabled) found = cam;
            });
        }
    };
    if (Scene* a = scenes_->activeScene()) consider(*a);
    for (auto& s : scenes_->loaded()) consider(*s);
    consider(scenes_->persistentScene());
    return found;
}

double Engine::secondsToNextSchedule(double limit) const {
    double next = limit;
    const double scale = time_.timeScale();
    auto consider = [&](double scaledSeconds, bool scaled) {
        if (scaled && scale <= 0) return; // paused time: never due
        // Game seconds become real seconds by dividing by the time scale: 3 s left at scale 2 is
        // 1.5 s. Overdue entries count as 0.
        next = std::min(next, std::max(0.0, scaled ? scaledSeconds / scale : scaledSeconds));
    };
    for (const auto& e : routines_) {
        if (e->cancelled || e->routine.done()) continue;
        switch (e->routine.wait().kind) {
        case RoutineWait::Kind::ScaledSeconds: consider(e->remaining, true); break;
        case RoutineWait::Kind::UnscaledSeconds: consider(e->remaining, false); break;
        default: break; // frame and condition waits change nothing on their own
        }
    }
    for (const auto& d : delayed_)
        if (!d.token.expired()) consider(d.at - time_.time(), true);
    return next;
}

void Engine::forEachObject(const std::function<void(GameObject&)>& f) const { scenes_->forEachObject(f); }

BodyRegistry& Engine::bodies() { return *physics_; }

void Engine::render(Renderer& renderer) { FrameRenderer::draw(*this, *gui_, renderer); }

} // namespace eng
