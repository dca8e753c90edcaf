// A small animation state machine: states play clips; integer parameters, triggers and clip
// ends move between them; clip events call handlers registered by name.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"

namespace eng {

class Animator : public Component {
public:
    /// Stands for "from any state" in transitions.
    static constexpr const char* AnyState = "*";

    /// Advances with unscaled frame time, so it keeps playing at time scale 0.
    bool unscaledTime = false;
    /// Playback rate; 1 is normal.
    float speed = 1;

    /// Adds a state named after the clip (or `state`). The first state added is the default.
    Animator& addState(const AnimationClip& clip);
    Animator& addState(const std::string& state, const AnimationClip& clip);
    Animator& setDefaultState(const std::string& state);

    /// From `from` (or AnyState) to `to` while the integer parameter equals `value`.
    /// A transition from any state does not restart the state it leads to, unless the
    /// integer was set with setIntegerRestarting.
    Animator& transitionWhenInteger(const std::string& from, const std::string& to, const std::string& parameter,
                                    int value);
    /// From `from` (or AnyState) to `to` when the trigger is set; taking it clears the trigger.
    Animator& transitionOnTrigger(const std::string& from, const std::string& to, const std::string& trigger);
    /// From `from` to `to` once its clip has played to the end (for a looping clip, each end of a pass).
    Animator& transitionOnEnd(const std::string& from, const std::string& to);

    /// Parameters are read by the next update. Unknown integers read as 0.
    void setInteger(const std::string& name, int value) {
        integers_[name] = value;
        restartOn_.erase(name);
    }
    /// Sets the integer and asks for its state afresh: when a transition from any state that
    /// it meets leads to the state playing, the next update starts that state over once (for
    /// a request that must play its clip even if the state has not been left yet).
    void setIntegerRestarting(const std::string& name, int value) {
        integers_[name] = value;
        restartOn_.insert(name);
    }
    int getInteger(const std::string& name) const;
    /// Stays set until a transition takes it (or resetTrigger).
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    /// Enters `state` at once, from its start; an unknown state is logged and ignored.
    void play(const std::string& state);
    /// The state playing (the default one before the first update); "" without states.
    const std::string& currentState() const { return current_; }
    /// Seconds into the current state's clip (within one pass for a looping clip).
    float stateTime() const { return time_; }
    bool hasState(const std::string& state) const { return states_.count(state) > 0; }

    /// Calls `handler` whenever a clip raises the event `name`; several handlers run in
    /// the order they were added.
    void onEvent(const std::string& name, std::function<void()> handler);

    void update() override;

private:
    struct Transition {
        enum class Kind { Integer, Trigger, End } kind;
        std::string from;
        std::string to;
        std::string parameter;
        int value = 0;
    };

    const AnimationClip* clip() const;
    void enter(const std::string& state);
    bool takeConditionTransition();
    bool takeEndTransition();
    /// Moves playback forward by `dt` seconds, raising the events passed. False when an
    /// event handler switched the state (the rest of the old clip's events are dropped).
    bool advance(float dt);
    bool raiseEventsUpTo(float time);
    void applyPose();
    GameObject* target(const std::string& path);

    std::map<std::string, AnimationClip> states_;
    std::string default_;
    std::string current_;
    std::vector<Transition> transitions_;
    std::map<std::string, int> integers_;
    std::set<std::string> triggers_;
    /// Integers set with setIntegerRestarting whose request no transition has taken yet.
    std::set<std::string> restartOn_;
    std::map<std::string, std::vector<std::function<void()>>> handlers_;
    std::map<std::string, Ref<GameObject>> targets_;
    std::set<std::string> reported_;

    float time_ = 0;
    /// Events at or before this time have been raised in the current pass; below 0 none.
    float raisedUpTo_ = -1;
    bool endReached_ = false;
    /// Set by the first update (or play): until then the default state may still change.
    bool running_ = false;
    /// Changes on every state entry, so a handler that switches states is noticed.
    unsigned entries_ = 0;
};

} // namespace eng
