// Frame-loop semantics the screens rely on: hook order, routines, time scale, deferred destroy, scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Routine.h"

using namespace eng;

namespace {

// Pins down the order in which the engine runs hooks, routines, timed waits, destruction and scene
// loads. Tests register scenes as builder functions, load them, and step the engine by fixed
// frames of 1/60 s, so times can be checked as frame counts. Small components report what
// happened: some append to this shared journal, others keep frame numbers or tick counts of their
// own. Loading is followed by a step before hooks are checked, because first-frame hooks run
// inside a frame.
std::vector<std::string> journal;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void awake() override { journal.push_back("awake " + id); }
    void start() override { journal.push_back("start " + id); }
    void onDestroy() override { journal.push_back("destroy " + id); }
};

// Records the frame numbers at which its routine resumes, first after a timed wait and then after
// a one-frame wait, so a test can compare the two.
struct Waiter : Component {
    std::vector<long long> resumedAt;
    float seconds;
    explicit Waiter(float s) : seconds(s) {}
    Routine run() {
        co_await WaitForSeconds(seconds);
        resumedAt.push_back(engine().time().frameCount());
        co_await NextFrame();
        resumedAt.push_back(engine().time().frameCount());
    }
    void start() override { startRoutine(run()); }
};

struct Ticker : Component {
    int ticks = 0;
    Routine run() {
        // Never returns by itself; the routine lasts as long as its object does. Each round begins
        // a new wait, so any lateness in one wait would add up over the rounds.
        for (;;) {
            co_await WaitForSeconds(1);
            ++ticks;
        }
    }
    void start() override { startRoutine(run()); }
};

constexpr float kFrame = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives each test's engine, so entries left by an earlier test have to be
    // dropped first.
    void SetUp() override { journal.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, EveryCreationHookOfASceneRunsBeforeAnyFirstFrameHook) {
    engine.scenes().registerScene("A", 0, [](Scene& s) {
        auto& a = s.createObject("a");
        a.addComponent<Recorder>("a");
        auto& b = s.createObject("b", &a);
        b.addComponent<Recorder>("b");
        s.createObject("c").addComponent<Recorder>("c");
    });
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    // All creation hooks come first, in creation order and with the child b included, then the
    // first-frame hooks in the same order. A start hook may therefore rely on every object of its
    // scene being awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake a", "awake b", "awake c", "start a", "start b", "start c"}));
}

TEST_F(LifecycleTest, ScaledWaitStandsStillAtTimeScaleZeroAndOneFrameWaitResumesNextFrame) {
    engine.scenes().registerScene("A", 0, [](Scene& s) { s.createObject("w").addComponent<Waiter>(0.1f); });
    engine.scenes().loadScene("A");
    engine.step(kFrame); // frame 1: start, routine waits
    auto* w = engine.find("w")->getComponent<Waiter>();
    engine.time().setTimeScale(0);
    // Half a second of real frames, five times the wait, adds nothing to scaled time.
    for (int i = 0; i < 30; ++i) engine.step(kFrame);
    EXPECT_TRUE(w->resumedAt.empty());
    engine.time().setTimeScale(1);
    int frames = 0;
    // The limit of 20 frames turns a wait that never ends into a failed check rather than a hang.
    while (w->resumedAt.empty() && frames < 20) {
        engine.step(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 6, 1); // 0.1 s of 1/60 s frames
    // One entry so far: NextFrame must not resume in the same frame in which the timed wait ended.
    ASSERT_EQ(w->resumedAt.size(), 1u);
    long long at = w->resumedAt[0];
    engine.step(kFrame);
    ASSERT_EQ(w->resumedAt.size(), 2u);
    EXPECT_EQ(w->resumedAt[1], at + 1);
}

TEST_F(LifecycleTest, TheNextScheduledChangeIsTheNearestTimedWaitInRealTime) {
    engine.scenes().registerScene("A", 0, [](Scene& s) {
        s.createObject("slow").addComponent<Waiter>(2.0f);
        s.createObject("gone").addComponent<Waiter>(0.3f);
    });
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    // Of the two waits, 2 s and 0.3 s, the nearer one is reported; the argument 10 is the upper
    // limit of the answer.
    EXPECT_NEAR(engine.secondsToNextSchedule(10), 0.3, 1e-3);
    // Leaves two things pending on one object: its wait of 2 s and its removal after 1 s. The
    // other object goes at the end of the next frame, and its wait of 0.3 s must go with it.
    engine.destroy(*engine.find("slow"), 1.0f);
    engine.destroy(*engine.find("gone"));
    engine.step(kFrame);
    // The step used up one frame of the delay, leaving 1 - 1/60 = 0.983 s. The wait still has
    // about 1.98 s to run, so the removal comes first.
    EXPECT_NEAR(engine.secondsToNextSchedule(10), 1.0 - kFrame, 1e-3) << "the delayed destroy";
    engine.time().setTimeScale(0.5f);
    // The answer is in real seconds: 0.983 s of scaled time at half speed takes 1.967 s.
    EXPECT_NEAR(engine.secondsToNextSchedule(10), 2 * (1.0 - kFrame), 1e-3) << "half speed, twice as long";
    EXPECT_EQ(engine.secondsToNextSchedule(0.1), 0.1) << "never past the limit";
    engine.time().setTimeScale(0);
    EXPECT_EQ(engine.secondsToNextSchedule(10), 10) << "paused time brings nothing";
}

TEST_F(LifecycleTest, AOneSecondWaitLastsSixtyFramesSoAClockKeepsTime) {
    engine.scenes().registerScene("A", 0, [](Scene& s) { s.createObject("t").addComponent<Ticker>(); });
    engine.scenes().loadScene("A");
    engine.step(kFrame); // the routine starts waiting
    auto* t = engine.find("t")->getComponent<Ticker>();
    // 18000 frames, or 300 s. If rounding made each wait last 61 frames, only 295 ticks would fit.
    for (int i = 0; i < 60 * 300; ++i) engine.step(kFrame);
    EXPECT_EQ(t->ticks, 300) << "sums of 1/60 s frames must not come out a hair short of a second";
}

TEST_F(LifecycleTest, RoutineEndsWithItsObject) {
    engine.scenes().registerScene("A", 0, [](Scene& s) { s.createObject("w").addComponent<Waiter>(0.5f); });
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    GameObject* obj = engine.find("w");
    // Destroyed in the middle of its 0.5 s wait; the 60 frames below run well past the moment the
    // routine would have resumed.
    engine.destroy(*obj);
    engine.step(kFrame);
    EXPECT_EQ(engine.find("w"), nullptr);
    for (int i = 0; i < 60; ++i) engine.step(kFrame); // a leftover routine would touch freed memory here
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndDelayedDestroyFiresOnTime) {
    engine.scenes().registerScene("A", 0, [](Scene& s) {
        s.createObject("now").addComponent<Recorder>("now");
        s.createObject("later").addComponent<Recorder>("later");
    });
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    GameObject* now = engine.find("now");
    // A Ref turns false once its object is gone, which lets the loop below watch for the removal.
    // A plain pointer would be left dangling.
    Ref<GameObject> later(engine.find("later"));
    engine.destroy(*now);
    EXPECT_EQ(engine.scenes().activeScene()->roots().size(), 2u); // still there until the frame ends
    engine.destroy(*later, 0.5f);
    engine.step(kFrame);
    EXPECT_EQ(engine.find("now"), nullptr);
    int frames = 0;
    while (later && frames < 100) {
        engine.step(kFrame);
        ++frames;
    }
    // 0.5 s is 30 frames. One was already stepped before counting began, which the tolerance of 1
    // allows for.
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "destroy later"), journal.end());
}

TEST_F(LifecycleTest, AdditiveLoadRunsBeforeActivationAndActiveSceneChangesOnlyWhenSet) {
    engine.scenes().registerScene("Base", 0, [](Scene& s) { s.createObject("base"); });
    engine.scenes().registerScene("Game", 2, [](Scene& s) { s.createObject("g").addComponent<Recorder>("g"); });
    engine.scenes().loadScene("Base");
    engine.step(kFrame);
    // Scenes are picked here by the number given at registration, so 2 means Game.
    auto op = engine.scenes().loadSceneAdditiveAsync(2);
    ASSERT_TRUE(op);
    int frames = 0;
    while (!op->isDone() && frames < 10) {
        engine.step(kFrame);
        ++frames;
    }
    // The load has to spread over several frames and not finish within the first step.
    EXPECT_GT(frames, 1);
    // One more frame, so that the new scene's first-frame hooks have surely run before the journal
    // is searched.
    engine.step(kFrame);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "start g"), journal.end());
    // An additive load leaves the active scene as it was; only setActiveScene below switches it,
    // and both scenes stay loaded.
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Base");
    EXPECT_TRUE(engine.scenes().setActiveScene(op->scene()));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Game");
    EXPECT_EQ(engine.scenes().loaded().size(), 2u);
}

TEST_F(LifecycleTest, FullLoadReplacesEveryLoadedSceneButKeepsPersistentObjects) {
    engine.scenes().registerScene("A", 0, [](Scene& s) {
        s.createObject("keep").addComponent<Recorder>("keep");
        s.createObject("drop").addComponent<Recorder>("drop");
    });
    engine.scenes().registerScene("B", 1, [](Scene&) {});
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    // Has to be called before the next load, which clears away the rest of scene A.
    engine.dontDestroyOnLoad(*engine.find("keep"));
    // An unknown name is refused by the return value, and the engine can go on to load B
    // afterwards.
    EXPECT_FALSE(engine.scenes().loadScene("Nope"));
    engine.scenes().loadScene("B");
    engine.step(kFrame);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "B");
    EXPECT_NE(engine.find("keep"), nullptr);
    EXPECT_EQ(engine.find("drop"), nullptr);
}

struct Tally {
    virtual ~Tally() = default;
    int frames = 0;
};
struct Quiet : Component {}; // no frame hooks of its own
struct Counted : Quiet, Tally {
    void update() override { ++frames; }
};
struct Unasked : Component {};
struct LateCounted : Component, Tally {
    void lateUpdate() override { ++frames; }
};

TEST_F(LifecycleTest, ComponentLookupsSeeComponentsAddedAfterThemAndFindThroughBasesAndInterfaces) {
    engine.scenes().registerScene("A", 0, [](Scene& s) { s.createObject("o"); });
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    GameObject& o = *engine.find("o");
    EXPECT_EQ(o.getComponent<Counted>(), nullptr);
    EXPECT_EQ(o.getComponent<Tally>(), nullptr);

    auto& counted = o.addComponent<Counted>();
    EXPECT_EQ(o.getComponent<Counted>(), &counted) << "added after a lookup that found none";
    EXPECT_EQ(o.getComponent<Quiet>(), &counted) << "through its base";
    EXPECT_EQ(o.getComponent<Tally>(), static_cast<Tally*>(&counted)) << "through an interface";
    auto& late = o.addComponent<LateCounted>();
    EXPECT_EQ(o.getComponents<Tally>(), (std::vector<Tally*>{&counted, &late})) << "every match, in order";
    EXPECT_EQ(o.getComponent<Component>(), &counted);

    // What is called for each match may look up other types on the same object.
    std::vector<Tally*> visited;
    o.forEachComponent<Tally>([&](Tally& t) {
        visited.push_back(&t);
        EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
        EXPECT_EQ(o.getComponent<Waiter>(), nullptr);
        EXPECT_EQ(o.getComponent<Ticker>(), nullptr);
        EXPECT_EQ(o.getComponent<LateCounted>(), &late);
    });
    EXPECT_EQ(visited, (std::vector<Tally*>{&counted, &late}));
    int quiet = 0;
    o.forEachComponent<Quiet>([&](Quiet&) {
        ++quiet;
        EXPECT_EQ(o.getComponent<Unasked>(), nullptr);
    });
    EXPECT_EQ(quiet, 1);
}

TEST_F(LifecycleTest, FrameHooksRunEveryFrameWhereASubclassFillsThemAndFromWhenAComponentIsEnabled) {
    engine.scenes().registerScene("A", 0, [](Scene& s) {
        auto& o = s.createObject("o");
        o.addComponent<Quiet>();
        o.addComponent<Counted>();
        o.addComponent<LateCounted>().enabled = false;
    });
    engine.scenes().loadScene("A");
    for (int i = 0; i < 3; ++i) engine.step(kFrame);
    GameObject& o = *engine.find("o");
    EXPECT_EQ(o.getComponent<Counted>()->frames, 3);
    EXPECT_EQ(o.getComponent<LateCounted>()->frames, 0);
    o.getComponent<LateCounted>()->enabled = true;
    o.setActive(false);
    engine.step(kFrame);
    o.setActive(true);
    for (int i = 0; i < 2; ++i) engine.step(kFrame);
    EXPECT_EQ(o.getComponent<Counted>()->frames, 5) << "none while its object was inactive";
    EXPECT_EQ(o.getComponent<LateCounted>()->frames, 2);
}

} // namespace
