// The engine: owns time, scenes, input, physics, audio, preferences and the frame loop step().
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectHost.h"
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

/// The top of the engine layer: what it owns reaches it only as an ObjectHost.
class Engine final : public ObjectHost {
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

    Engine& engine() override { return *this; }
    int canvasWidth() const override { return options_.canvasWidth; }
    int canvasHeight() const override { return options_.canvasHeight; }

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
    Camera* mainCamera() const override;

    /// Everything below runs while a scene or template tree is built: creation hooks
    /// wait until the outermost build ends.
    void beginConstruction() override;
    void endConstruction() override;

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
    void forEachObject(const std::function<void(GameObject&)>& f) const override;
    BodyRegistry& bodies() override;

    // Lifecycle hooks: called by objects, components and the scene manager.
    void registerComponent(Component* c) override;
    void unregisterComponent(Component* c) override;
    /// Frees the routines of a component that goes away.
    void dropRoutines(Component* owner) override;
    void startRoutine(Component* owner, Routine routine) override;
    /// Calls onDestroy on the components of a tree that is about to be freed.
    void notifyDestroy(GameObject& root) override;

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
