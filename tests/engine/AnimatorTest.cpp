// Animator: parameters and triggers select clips, events call back on time and in order,
// clip ends lead on, time scale freezes scaled animators, tracks reach descendants by path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

using namespace eng;

namespace {

// A power of two, so clip times add up exactly.
constexpr float kFrame = 1.0f / 64.0f;

// Runs animators in a bare Engine with fixed steps. Handlers made by record write into calls, so
// one comparison covers which events came, in what order and in which frame.
class AnimatorTest : public ::testing::Test {
protected:
    Animator& makeAnimator(const std::string& name) {
        return engine.createObject(name).addComponent<Animator>();
    }
    /// Records the event and the frame it was raised in.
    std::function<void()> record(const std::string& what) {
        // The frame count is read when the event is raised, not when the handler is made, which
        // gives entries such as "R@9".
        return [this, what] { calls.push_back(what + "@" + std::to_string(engine.time().frameCount())); };
    }
    void run(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine.step(dt);
    }
    Engine engine;
    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, IntegerSelectsClipWhoseEventsCallBackOnTimeThenClipEndReturnsToIdle) {
    Animator& a = makeAnimator("hero");
    // The first state added is the one the animator starts in. The events of fire2 are listed out
    // of order on purpose: they must be raised by time, not in the order they were added.
    a.addState(AnimationClip("idle", 1.0f, true))
        .addState(AnimationClip("fire1", 0.5f).event(0.25f, "FireRight").event(0.5f, "Idle"))
        .addState(AnimationClip("fire2", 0.5f).event(0.375f, "FireLeft").event(0.125f, "FireRight").event(0.5f, "Idle"))
        .transitionWhenInteger("idle", "fire1", "condition", 1)
        .transitionWhenInteger("idle", "fire2", "condition", 2)
        .transitionOnEnd("fire1", "idle")
        .transitionOnEnd("fire2", "idle");
    a.onEvent("FireRight", record("R"));
    a.onEvent("FireLeft", record("L"));
    a.onEvent("Idle", record("Idle"));
    // A second handler for the same event; both run. Without the reset the condition would still
    // be 2 when the clip ends, and idle would lead straight into fire2 again.
    a.onEvent("Idle", [&] { a.setInteger("condition", 0); });

    run(1); // frame 1
    a.setInteger("condition", 2);
    EXPECT_EQ(a.currentState(), "idle") << "a parameter is read by the next update";
    run(1); // frame 2: enters fire2 and plays its first 1/64 s
    EXPECT_EQ(a.currentState(), "fire2");
    run(40);
    // Frame 2 + n has played n+1 frames: 0.125 s at frame 9, 0.375 s at 25, 0.5 s at 33.
    EXPECT_EQ(calls, (std::vector<std::string>{"R@9", "L@25", "Idle@33"}));
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_EQ(a.getInteger("condition"), 0);
}

TEST_F(AnimatorTest, EventFiresOncePerPassEvenWhenALongFrameSkipsOverIt) {
    struct Case {
        const char* label;
        std::vector<float> frames;
        std::vector<std::string> expected;
    };
    // In 1.25 s the 0.5 s loop passes "a" at 0.25, 0.75 and 1.25 and "b" at 0.375 and 0.875,
    // whether in ten frames or in one. The last case pins the boundary: an event exactly at the
    // end of a frame belongs to that frame.
    const std::vector<Case> cases = {
        {"short frames", std::vector<float>(10, 0.125f), {"a", "b", "a", "b", "a"}},
        {"one long frame", {1.25f}, {"a", "b", "a", "b", "a"}},
        {"frame ending on the event", {0.25f}, {"a"}},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so the loop starts from zero.
        Engine e;
        auto& a = e.createObject("loop").addComponent<Animator>();
        a.addState(AnimationClip("spin", 0.5f, true).event(0.375f, "b").event(0.25f, "a"));
        std::vector<std::string> seen;
        a.onEvent("a", [&] { seen.push_back("a"); });
        a.onEvent("b", [&] { seen.push_back("b"); });
        for (float dt : c.frames) e.step(dt);
        EXPECT_EQ(seen, c.expected) << c.label;
    }
}

TEST_F(AnimatorTest, HandlerThatSwitchesStateDropsTheRestOfTheOldClipsEvents) {
    Animator& a = makeAnimator("hero");
    a.addState(AnimationClip("attack", 1.0f).event(0.25f, "Attack").event(0.5f, "Late"))
        .addState(AnimationClip("hurt", 1.0f).event(0.0f, "Hurt"));
    a.onEvent("Attack", [&] { calls.push_back("Attack"); a.play("hurt"); });
    a.onEvent("Late", [&] { calls.push_back("Late"); });
    a.onEvent("Hurt", [&] { calls.push_back("Hurt"); });
    // This one step covers both 0.25 and 0.5. The handler at 0.25 switches to "hurt", so "Late"
    // must not follow although its time has passed too.
    engine.step(0.75f);
    EXPECT_EQ(a.currentState(), "hurt");
    // The event at time 0 of the new clip must still be raised, and once.
    engine.step(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"Attack", "Hurt"}));
}

TEST_F(AnimatorTest, TriggerIsTakenOnceAndTheClipEndLeadsBack) {
    Animator& a = makeAnimator("number_3");
    a.addState(AnimationClip("idle", 0.5f, true))
        .addState(AnimationClip("true", 0.25f).event(0.125f, "Cheer"))
        .addState(AnimationClip("fail", 0.25f))
        .transitionOnTrigger(Animator::AnyState, "true", "True")
        .transitionOnTrigger(Animator::AnyState, "fail", "Fail")
        .transitionOnEnd("true", "idle")
        .transitionOnEnd("fail", "idle");
    a.onEvent("Cheer", record("Cheer"));
    run(1);
    a.setTrigger("True");
    a.setTrigger("True"); // set twice before it is used: still one pass
    run(1);
    EXPECT_EQ(a.currentState(), "true");
    // Taking the transition uses the trigger up. If it stayed set, the state would start over and
    // "Cheer" would come again in the 60 frames below.
    EXPECT_FALSE(a.isTriggerSet("True"));
    run(60);
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_EQ(calls.size(), 1u);

    // A trigger on any state restarts a state that is already playing.
    a.setTrigger("Fail");
    run(4);
    a.setTrigger("Fail");
    run(1);
    EXPECT_EQ(a.currentState(), "fail");
    // One frame, not five: the second trigger started the clip over.
    EXPECT_FLOAT_EQ(a.stateTime(), kFrame);
}

TEST_F(AnimatorTest, IntegerTransitionFromAnyStateHoldsItsStateInsteadOfRestartingIt) {
    Animator& a = makeAnimator("AnswerPanel");
    // The empty path stands for the animator's own object, whose position is checked below.
    a.addState(AnimationClip("closed", 0.5f))
        .addState(AnimationClip("open", 0.5f).position("", {{0, {0, -100}}, {0.25f, {0, 0}}}))
        .transitionWhenInteger(Animator::AnyState, "open", "Status", 1)
        .transitionWhenInteger(Animator::AnyState, "closed", "Status", 0);
    run(1);
    a.setInteger("Status", 1);
    run(10);
    EXPECT_EQ(a.currentState(), "open");
    // Status stays 1 in all ten frames. If the transition were taken again each time, the state
    // time would never get past one frame and the panel would not finish opening.
    EXPECT_FLOAT_EQ(a.stateTime(), 10 * kFrame);
    // 40 frames are 0.625 s, past both the last key at 0.25 s and the clip's end, so the final
    // position must hold.
    run(30);
    EXPECT_EQ(a.gameObject().localPosition(), Vec2(0, 0));
    a.setInteger("Status", 0);
    run(1);
    EXPECT_EQ(a.currentState(), "closed");
}

TEST_F(AnimatorTest, AnIntegerSetRestartingStartsItsStateOverOnceEvenAfterItsClipHasEnded) {
    Animator& a = makeAnimator("enemy");
    // At 64 frames a second "Shot" comes in the 8th frame of the clip, "Stop" in the 12th, and the
    // clip ends with the 16th.
    a.addState(AnimationClip("idle", 0.5f, true))
        .addState(AnimationClip("attack", 0.25f).event(0.125f, "Shot").event(0.1875f, "Stop"))
        .transitionWhenInteger(Animator::AnyState, "attack", "attack", 2)
        .transitionWhenInteger("attack", "idle", "attack", 0);
    a.onEvent("Shot", record("Shot"));
    a.onEvent("Stop", [&] { a.setInteger("attack", 0); });
    run(1);
    a.setIntegerRestarting("attack", 2);
    // "Stop" is raised in the last of these frames, after the transitions of that frame were
    // looked at, so the 0 has not yet led to idle.
    run(12); // the stop event has set 0, the state machine still stands in "attack"
    ASSERT_EQ(a.currentState(), "attack");
    ASSERT_EQ(a.getInteger("attack"), 0);

    // Asked again before it has left: a plain set holds the ended clip, a restarting one plays it.
    a.setInteger("attack", 2);
    run(30);
    EXPECT_EQ(calls.size(), 1u) << "held at the end of its clip";
    a.setIntegerRestarting("attack", 2);
    run(1);
    // The state time is back at one frame although the integer was 2 before and after the call:
    // the request restarts the state, not a change of value.
    EXPECT_FLOAT_EQ(a.stateTime(), kFrame);
    run(30);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(a.currentState(), "idle");
    // The request is used once: the integer staying 2 does not restart it again.
    a.setIntegerRestarting("attack", 2);
    run(4);
    EXPECT_EQ(a.currentState(), "attack");
    // A request that was still pending would have put the state time back to one frame.
    EXPECT_FLOAT_EQ(a.stateTime(), 4 * kFrame);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAScaledAnimatorWhileAnUnscaledOneRuns) {
    // Builds the same animator twice, differing in the clock it follows. "none" is an empty state
    // to wait in until "star" becomes 3.
    auto build = [&](const std::string& name, bool unscaled) -> Animator& {
        Animator& a = makeAnimator(name);
        a.unscaledTime = unscaled;
        a.addState(AnimationClip("none", 0))
            .addState(AnimationClip("star3", 1.0f).scale("", {{0, {0, 0}}, {0.5f, {1, 1}}}).event(0.5f, "Shine"))
            .transitionWhenInteger("none", "star3", "star", 3);
        a.onEvent("Shine", record(name));
        return a;
    };
    Animator& game = build("game", false);
    Animator& stars = build("stars", true);
    run(1);
    engine.time().setTimeScale(0);
    game.setInteger("star", 3);
    stars.setInteger("star", 3);
    run(40);
    EXPECT_EQ(game.currentState(), "none");
    // Still the scale the object started with. Had star3 begun, its first key would have pulled
    // the scale towards 0.
    EXPECT_EQ(game.gameObject().localScale(), Vec2(1, 1));
    EXPECT_EQ(stars.currentState(), "star3");
    EXPECT_EQ(stars.gameObject().localScale(), Vec2(1, 1));
    // star3 starts in frame 2, so its 32nd frame, at 0.5 s, is frame 33. Frames are counted even
    // while the time scale is 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"stars@33"}));

    engine.time().setTimeScale(1);
    run(1);
    // The value set during the freeze is kept and read by the first update in which time moves.
    EXPECT_EQ(game.currentState(), "star3");
    // The scale grows from 0 to 1 in 0.5 s, so after 1/64 s it is 2/64.
    EXPECT_FLOAT_EQ(game.gameObject().localScale().x, 2 * kFrame);

    engine.time().setTimeScale(0);
    run(10);
    EXPECT_FLOAT_EQ(game.stateTime(), kFrame);
    EXPECT_FLOAT_EQ(game.gameObject().localScale().x, 2 * kFrame);
}

TEST_F(AnimatorTest, TracksMoveTurnScaleAndColourDescendantsFoundByPath) {
    GameObject& hero = engine.createObject("hero");
    GameObject& arm = engine.createObject("arm", &hero);
    GameObject& gun = engine.createObject("gun", &arm);
    auto& sprite = gun.addComponent<SpriteRenderer>();
    GameObject& badge = engine.createObject("badge", &hero);
    auto& image = badge.addComponent<Image>();
    Animator& a = hero.addComponent<Animator>();
    // Paths are relative to the animator's object: "arm/gun" is a grandchild and "" the hero
    // itself.
    a.addState(AnimationClip("aim", 1.0f)
                   .position("arm/gun", {{0, {0, 0}}, {1, {2, 4}}})
                   .rotation("arm", {{0, 0}, {1, 90}}, Ease::InOut)
                   .scale("", {{0, {1, 1}}, {0.5f, {2, 2}}, {1, {1, 1}}})
                   .alpha("arm/gun", {{0, 1}, {1, 0}})
                   .color("badge", {{0, Color{0, 0, 0, 255}}, {1, Color{200, 100, 0, 55}}}));

    // A quarter of the clip: the gun is at 0.25 * (2, 4), and the scale is halfway to its key at
    // 0.5 s. The sprite's alpha is 0.75 * 255 = 191.25, cut to 191, with its other channels
    // untouched. The badge's alpha falls from 255 by a quarter of 200 to 205.
    engine.step(0.25f);
    EXPECT_EQ(gun.localPosition(), Vec2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(arm.localRotation(), 90 * 0.15625f); // smoothstep(0.25)
    EXPECT_EQ(hero.localScale(), Vec2(1.5f, 1.5f));
    EXPECT_EQ(sprite.color, Color(255, 255, 255, 191));
    EXPECT_EQ(image.color, Color(50, 25, 0, 205));

    engine.step(5.0f); // past the end: the last pose holds
    EXPECT_EQ(gun.localPosition(), Vec2(2, 4));
    EXPECT_FLOAT_EQ(arm.localRotation(), 90);
    EXPECT_EQ(hero.localScale(), Vec2(1, 1));

    a.enabled = false;
    a.play("aim");
    // An enabled animator would show the clip's middle here, with the gun at (1, 2).
    engine.step(0.5f);
    EXPECT_EQ(gun.localPosition(), Vec2(2, 4)) << "a disabled animator does not move anything";
}

TEST_F(AnimatorTest, MissingTargetsStatesAndHandlersAreLoggedOnceAndSkipped) {
    // Set up before the animator, so messages logged while states and transitions are added would
    // be caught too.
    LogCapture log;
    Animator& a = makeAnimator("hero");
    a.addState(AnimationClip("idle", 0.5f, true)
                   .position("nowhere", {{0, {0, 0}}, {1, {1, 1}}})
                   .scale("", {{0, {1, 1}}, {0.5f, {3, 3}}})
                   .alpha("", {{0, 1}, {1, 0}})
                   .event(0.25f, "Unheard"));
    a.transitionWhenInteger("idle", "ghost", "go", 1);
    // Keeps the condition true in every frame, so the transition to the missing state is tried
    // again and again but may be logged once.
    a.setInteger("go", 1);
    a.play("ghost");
    run(72); // 1.125 s: the event's time passes twice
    EXPECT_EQ(a.currentState(), "idle");
    // 1.125 s is 0.125 s into the third pass, a quarter of the way from 1 to 3, so the scale is
    // about 1.5.
    EXPECT_NE(a.gameObject().localScale(), Vec2(1, 1)) << "the valid track still plays";
    // One line for each problem named below; a message repeated per frame or per pass would raise
    // the count.
    EXPECT_EQ(log.lines().size(), 5u);
    for (const char* part : {"no state 'ghost' to play", "unknown state 'ghost'", "'nowhere', which does not exist",
                             "has no Image, Label or SpriteRenderer", "no handler for event 'Unheard'"})
        EXPECT_TRUE(log.contains(part)) << part;
}

} // namespace
