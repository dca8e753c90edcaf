// The engine: owns time, scenes, input, physics, audio, preferences and the frame loop step().
#pragma once
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace eng {

class AdsProvider;
class Analytics;
class AudioSystem;
class Camera;
class Component;
class EventSystem;
class GameObject;
class Gui;
class Input;
class Physics;
class Preferences;
class Renderer;
class Scene;
class SceneManager;

struct EngineOptions {
    /// No window; frames have a fixed duration and drawing happens only for screenshots.
    bool headless = true;
    /// Open an audio device (falls back to silence when none opens).
    bool audio = false;
    /// Canvas (logical) size in pixels; portrait.
    int canvasWidth = 1080;
    int canvasHeight = 1920;
    /// Free-form settings from the command line or environment ("ads" = "ready", ...).
    std::map<std::string, std::string> settings;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    Input& input() { return *input_; }
    EventSystem& events() { return *events_; }
    Physics& physics() { return *physics_; }
    AudioSystem& audio() { return *audio_; }
    Preferences& prefs() { return *prefs_; }
    Gui& gui() { return *gui_; }
    AdsProvider& ads() { return *ads_; }
    Analytics& analytics() { return *analytics_; }
    const EngineOptions& options() const { return options_; }
    /// A setting by key, or `fallback` when absent.
    std::string setting(const std::string& key, const std::string& fallback = "") const;

    int canvasWidth() const { return options_.canvasWidth; }
    int canvasHeight() const { return options_.canvasHeight; }

    /// Runs one frame of `unscaledSeconds`: queued scene load, input, first-frame hooks,
    /// physics steps, frame hooks, routines, background loads, deferred destroys.
    void step(float unscaledSeconds);

    // Objects -----------------------------------------------------------------------
    /// A new object in the active scene (or under `parent`).
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    /// A fresh copy of a template: under `parent` (or a root of the active scene), at the
    /// world position given (else where the template put it).
    GameObject& instantiate(const Template& tmpl, GameObject* parent = nullptr, std::optional<Vec2> worldPosition = {});
    /// Destroys the object at the end of the frame (or after `delaySeconds` of scaled time).
    void destroy(GameObject& object, float delaySeconds = 0);
    /// Keeps a root object alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);
    /// First active object with this name in any loaded scene, or nullptr.
    GameObject* find(const std::string& name) const;
    /// The camera tagged "MainCamera" (active scene first), or nullptr.
    Camera* mainCamera() const;

    /// Everything below runs while a scene or template tree is built: creation hooks
    /// wait until the outermost build ends.
    void beginConstruction();
    void endConstruction();

    /// Runs `f` for `c`'s `hook`; an exception is logged with the component and hook names
    /// instead of ending the game.
    template <class F> static void guarded(const Component* c, const char* hook, F&& f);

    void quit() { quitRequested_ = true; }
    /// Takes a quit request back: a page cannot end its program, so it leaves the page and
    /// the game goes on where there is no page to go back to.
    void cancelQuit() { quitRequested_ = false; }
    bool quitRequested() const { return quitRequested_; }

    /// Draws the current frame into `renderer` (world, canvases, debug GUI).
    void render(Renderer& renderer);
    /// Seconds of real time until the next routine or delayed destroy that waits for a time
    /// is due (0 when one is due now); `limit` when none is sooner.
    double secondsToNextSchedule(double limit) const;

    /// Visits every loaded object depth-first (scenes in load order, persistent last).
    template <class F> void forEachObject(F&& f) const;

    static void reportFailure(const Component* c, const char* hook, const char* what);

    // Called by GameObject.
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    /// Frees the routines of a component that goes away.
    void dropRoutines(Component* owner);
    void startRoutine(Component* owner, class Routine routine);
    /// Calls onDestroy on the components of a tree that is about to be freed.
    void notifyDestroy(GameObject& root);

private:
    void runStarts();
    void runHook(void (Component::*hook)());
    void runRoutines();
    void sweepDestroyed();
    void awakePending();
    bool runnable(const Component* c) const;

    EngineOptions options_;
    Time time_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<AdsProvider> ads_;
    std::unique_ptr<Analytics> analytics_;

    std::vector<Component*> components_;
    std::vector<Component*> pendingAwake_;
    int constructionDepth_ = 0;
    struct RoutineEntry;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    struct DelayedDestroy {
        std::weak_ptr<int> token;
        GameObject* object;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<GameObject*> toDestroy_;
    bool quitRequested_ = false;
    float physicsAccumulator_ = 0;
};

} // namespace eng

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

template <class F> void eng::Engine::guarded(const Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportFailure(c, hook, e.what());
    } catch (...) {
        reportFailure(c, hook, "unknown error");
    }
}

template <class F> void eng::Engine::forEachObject(F&& f) const {
    struct Walk {
        static void go(const GameObject& o, F& fn) {
            fn(const_cast<GameObject&>(o));
            for (auto& c : o.children()) go(*c, fn);
        }
    };
    for (auto& s : scenes_->loaded())
        for (auto& r : s->roots()) Walk::go(*r, f);
    for (auto& r : scenes_->persistentScene().roots()) Walk::go(*r, f);
}
