/*
 * Plays one clip at a time and moves between states as parameters, triggers and clip ends demand.
 * Each update first takes at most one parameter or trigger transition, then advances time and
 * raises events, then follows an end transition, and last writes the pose. Every state change goes
 * through enter, which resets the playback fields and raises entries_; event raising compares that
 * counter to notice a handler that switched state. Problems found during updates are logged once
 * each through reported_.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
// A frame longer than this many passes of a looping clip skips the surplus passes whole.
constexpr int kMaxPassesPerUpdate = 32;
} // namespace

Animator& Animator::addState(const AnimationClip& clip) { return addState(clip.name(), clip); }

Animator& Animator::addState(const std::string& state, const AnimationClip& clip) {
    // Adding a name again replaces its clip.
    states_[state] = clip;
    if (default_.empty()) default_ = state;
    // Until playback starts, current_ follows the default, so currentState is already right before
    // the first update.
    if (!running_) current_ = default_;
    return *this;
}

Animator& Animator::setDefaultState(const std::string& state) {
    if (!hasState(state)) {
        Log::error("Animator on '" + gameObject().path() + "': no state '" + state + "' to make the default");
        return *this;
    }
    default_ = state;
    if (!running_) current_ = default_;
    return *this;
}

Animator& Animator::transitionWhenInteger(const std::string& from, const std::string& to,
                                          const std::string& parameter, int value) {
    // The states named here are not checked until the transition is due, so transitions may be
    // added before their states.
    transitions_.push_back({Transition::Kind::Integer, from, to, parameter, value});
    return *this;
}

Animator& Animator::transitionOnTrigger(const std::string& from, const std::string& to, const std::string& trigger) {
    transitions_.push_back({Transition::Kind::Trigger, from, to, trigger, 0});
    return *this;
}

Animator& Animator::transitionOnEnd(const std::string& from, const std::string& to) {
    transitions_.push_back({Transition::Kind::End, from, to, "", 0});
    return *this;
}

int Animator::getInteger(const std::string& name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

void Animator::play(const std::string& state) {
    if (!hasState(state)) {
        Log::error("Animator on '" + gameObject().path() + "': no state '" + state + "' to play");
        return;
    }
    // Without this the next update would take itself for the first one and enter the state again.
    running_ = true;
    enter(state);
}

void Animator::onEvent(const std::string& name, std::function<void()> handler) {
    if (handler) handlers_[name].push_back(std::move(handler));
}

const AnimationClip* Animator::clip() const {
    auto it = states_.find(current_);
    return it == states_.end() ? nullptr : &it->second;
}

void Animator::enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    // Clips clamp event times to 0 or later, so -1 lets an event at exactly 0 be raised.
    raisedUpTo_ = -1;
    endReached_ = false;
    // Counts re-entry into the same state too, which comparing state names would miss.
    ++entries_;
}

void Animator::update() {
    if (states_.empty()) return;
    const Time& t = engine().time();
    // A negative speed gives a negative dt and so stands still like a pause; clips do not play
    // backwards.
    const float dt = (unscaledTime ? t.unscaledDeltaTime() : t.deltaTime()) * speed;
    // Standing still means standing still: no transitions and no events either.
    if (dt <= 0) return;
    if (!running_) {
        running_ = true;
        enter(current_);
    }
    takeConditionTransition();
    // When a handler switched state, advance returns false and the end check is skipped, since it
    // would concern the old clip. The pose below is then the new state's first.
    if (advance(dt) && endReached_) takeEndTransition();
    applyPose();
}

bool Animator::takeConditionTransition() {
    // Transitions from any state come first, then those of the current state, each in the
    // order they were added; at most one is taken per update.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& tr : transitions_) {
            const bool any = tr.from == AnyState;
            // Pass 0 looks only at transitions from any state, pass 1 only at the rest; End
            // transitions wait for takeEndTransition.
            if (tr.kind == Transition::Kind::End || any != (pass == 0)) continue;
            if (!any && tr.from != current_) continue;
            const bool met = tr.kind == Transition::Kind::Integer ? getInteger(tr.parameter) == tr.value
                                                                  : isTriggerSet(tr.parameter);
            if (!met) continue;
            const bool integer = tr.kind == Transition::Kind::Integer;
            // An integer keeps its value after the transition, so without this test the state
            // would restart on every update. Triggers need no such test because taking one clears
            // it.
            if (any && integer && tr.to == current_ && !restartOn_.count(tr.parameter)) continue;
            if (!hasState(tr.to)) {
                // The prefix keeps a state, an event and a path of the same name apart, so each
                // gets its own single message.
                if (reported_.insert("state:" + tr.to).second)
                    Log::error("Animator on '" + gameObject().path() + "': transition to unknown state '" + tr.to + "'");
                continue;
            }
            // Only the transition that is taken uses up the trigger or the restart request; both
            // survive an update in which nothing matched.
            if (tr.kind == Transition::Kind::Trigger) triggers_.erase(tr.parameter);
            if (integer) restartOn_.erase(tr.parameter);
            // The caller then advances the new state by the full dt of this same update.
            enter(tr.to);
            return true;
        }
    }
    return false;
}

bool Animator::takeEndTransition() {
    for (const Transition& tr : transitions_) {
        if (tr.kind != Transition::Kind::End || tr.from != current_ || !hasState(tr.to)) continue;
        enter(tr.to);
        return true;
    }
    return false;
}

bool Animator::advance(float dt) {
    const AnimationClip* c = clip();
    if (!c) return true;
    const float d = c->duration();
    if (!c->loop()) {
        // Time stops at the duration, so the last pose holds and later updates raise no event
        // twice.
        time_ = std::min(time_ + dt, d);
        if (!raiseEventsUpTo(time_)) return false;
        if (time_ >= d) endReached_ = true;
        return true;
    }
    // An End transition makes a looping clip stop at the end of its pass and drop the leftover
    // time, so the next state starts from 0.
    const bool stopAtEnd = std::any_of(transitions_.begin(), transitions_.end(), [&](const Transition& tr) {
        return tr.kind == Transition::Kind::End && tr.from == current_;
    });
    // With a 1 s clip at 0.75 and dt 0.5, rest is 1.25: events up to 1 are raised, the pass
    // restarts, and events up to 0.25 follow.
    float rest = time_ + dt;
    int passes = 0;
    while (rest >= d) {
        time_ = d;
        if (!raiseEventsUpTo(d)) return false;
        endReached_ = true;
        if (stopAtEnd) return true;
        rest -= d;
        time_ = 0;
        raisedUpTo_ = -1;
        // The remainder is shorter than one pass, so the loop ends here.
        if (++passes >= kMaxPassesPerUpdate) rest = std::fmod(rest, d);
    }
    time_ = rest;
    return raiseEventsUpTo(time_);
}

// Raises events later than raisedUpTo_ and no later than time, relying on the clip's time order to
// stop early.
bool Animator::raiseEventsUpTo(float time) {
    const unsigned entry = entries_;
    const std::vector<AnimationClip::Event>& events = clip()->events();
    for (size_t i = 0; i < events.size(); ++i) {
        const AnimationClip::Event& e = events[i];
        if (e.time <= raisedUpTo_) continue;
        if (e.time > time) break;
        // Marked before the handlers run, so a switch of state inside one resets the mark through
        // enter and is not overwritten here.
        raisedUpTo_ = e.time;
        auto h = handlers_.find(e.name);
        if (h == handlers_.end()) {
            if (reported_.insert("event:" + e.name).second)
                Log::error("Animator on '" + gameObject().path() + "': no handler for event '" + e.name + "'");
            continue;
        }
        // Copied: a handler may register further handlers while it runs.
        const std::vector<std::function<void()>> calls = h->second;
        for (const auto& call : calls) {
            call();
            // The state was entered anew, so the remaining handlers and events of the old pass are
            // dropped and the new state's fields are left alone.
            if (entries_ != entry) return false;
        }
    }
    raisedUpTo_ = std::max(raisedUpTo_, time);
    return true;
}

// Writes every track at the current time; a track whose object is missing is skipped and the
// others still apply.
void Animator::applyPose() {
    const AnimationClip* c = clip();
    if (!c) return;
    for (const AnimationClip::Track& track : c->tracks()) {
        GameObject* obj = target(track.path);
        if (!obj) {
            if (reported_.insert("path:" + track.path).second)
                Log::error("Animator on '" + gameObject().path() + "': clip '" + c->name() + "' animates '" +
                           track.path + "', which does not exist");
            continue;
        }
        if (!AnimationClip::apply(track, time_, *obj) && reported_.insert("colour:" + track.path).second)
            Log::error("Animator on '" + gameObject().path() + "': clip '" + c->name() + "' colours '" + track.path +
                       "', which has no Image, Label or SpriteRenderer");
    }
}

GameObject* Animator::target(const std::string& path) {
    if (path.empty()) return &gameObject();
    Ref<GameObject>& cached = targets_[path];
    // An empty reference is looked up again on each call, so an object that appears later under
    // this path is still found.
    if (!cached) cached.reset(gameObject().findPath(path));
    return cached.get();
}

} // namespace eng
