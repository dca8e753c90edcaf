// Particle bursts (repeatable draws, motion, lifetime, drawing in the world and on a canvas)
// and AutoDestroy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/AutoDestroy.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/UIParticles.h"

using namespace eng;

namespace {

// Runs particle bursts and AutoDestroy frame by frame, then compares particle state, object
// lifetime or rendered pixels with values worked out by hand. The settings helpers give both ends
// of each range the same value, which leaves nothing to chance; only the seed test relies on
// random draws. A frame of 1/64 s is exact in binary, so sums of frames carry no rounding: 16
// frames are exactly 0.25 s and 32 exactly 0.5 s. Limits can therefore be tested to the very
// frame.
constexpr float kFrame = 1.0f / 64.0f;

void run(Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.step(kFrame);
}

/// One particle flying right at 2 units/s under gravity, living half a second.
ParticleSettings single() {
    ParticleSettings s;
    s.count = 1;
    s.angle = {0, 0};
    s.speed = {2, 2};
    s.lifetime = {0.5f, 0.5f};
    s.gravity = {0, -4};
    return s;
}

/// An unfading disc of `diameter` units drifting at 1 unit/s towards `angle` degrees.
ParticleSettings disc(Color c, float diameter, float angle) {
    ParticleSettings s;
    s.count = 1;
    s.angle = {angle, angle};
    s.speed = {1, 1};
    // Ten seconds outlast the 64-frame run, so the disc is still there when it is drawn.
    s.lifetime = {10, 10};
    s.startSize = {diameter, diameter};
    s.endSizeScale = 1;
    s.endAlpha = 1;
    s.colors = {c};
    return s;
}

std::vector<float> confettiAfterTenFrames(std::uint64_t seed) {
    // Seeding comes before the burst is emitted; the draws of an earlier call would otherwise
    // shift this one.
    Random::seed(seed);
    Engine e;
    auto& ps = e.createObject("confetti").addComponent<ParticleSystem>(ParticleSettings::confetti());
    run(e, 10);
    std::vector<float> out;
    for (const auto& p : ps.particles())
        out.insert(out.end(), {p.position.x, p.position.y, p.size, p.rotation, float(p.color.r), p.lifetime});
    return out;
}

TEST(ParticleTest, SameSeedGivesTheSameBurstAndAnotherSeedADifferentOne) {
    const std::vector<float> first = confettiAfterTenFrames(7);
    // Six floats are stored per particle, so this also proves that all 40 are still alive after
    // ten frames.
    EXPECT_EQ(first.size(), 40u * 6u);
    EXPECT_EQ(confettiAfterTenFrames(7), first);
    EXPECT_NE(confettiAfterTenFrames(8), first);
}

TEST(ParticleTest, ParticleFollowsSpeedAndGravityAndDiesAfterItsLifetime) {
    for (bool destroyWhenDone : {false, true}) {
        SCOPED_TRACE(destroyWhenDone ? "destroyWhenDone" : "kept");
        Engine e;
        auto& ps = e.createObject("puff").addComponent<ParticleSystem>(single());
        ps.destroyWhenDone = destroyWhenDone;
        run(e, 16); // emitted on the first frame, which moves it already: 0.25 s
        ASSERT_EQ(ps.particles().size(), 1u);
        EXPECT_FLOAT_EQ(ps.particles()[0].position.x, 0.5f);
        // Updating the velocity once per frame may miss the exact -0.125 by 0.5 * 4 * 0.25 / 64,
        // about 0.008, which the tolerance covers.
        EXPECT_NEAR(ps.particles()[0].position.y, -0.5f * 4 * 0.25f * 0.25f, 0.01f);
        run(e, 15);
        EXPECT_TRUE(ps.isAlive()) << "31/64 s old";
        // Frame 32 brings the age to exactly 0.5 s, the whole lifetime.
        run(e, 1);
        EXPECT_EQ(e.find("puff") != nullptr, !destroyWhenDone);
        // With destroyWhenDone the component went with its object, so ps may be read only in the
        // other case.
        if (!destroyWhenDone) {
            EXPECT_FALSE(ps.isAlive());
        }
    }
}

TEST(ParticleTest, PlayEmitsABurstEachTimeWhenNotPlayedOnStart) {
    Engine e;
    auto& ps = e.createObject("sparkle").addComponent<ParticleSystem>(ParticleSettings::sparkles());
    ps.playOnStart = false;
    ps.destroyWhenDone = true;
    run(e, 3);
    EXPECT_FALSE(ps.isAlive());
    ASSERT_NE(e.find("sparkle"), nullptr) << "nothing played yet, so nothing is done";
    ps.play();
    run(e, 1);
    ps.play();
    // No frame runs after the second play(), so its burst must be there at once, beside the first.
    EXPECT_EQ(ps.particles().size(), 2u * static_cast<size_t>(ps.settings.count));
}

TEST(ParticleTest, BurstsAreDrawnAtTheirPlaceInTheWorldAndOnTheCanvas) {
    Engine e;
    GameObject& cam = e.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.addComponent<Camera>(); // 100 canvas pixels per unit
    GameObject& world = e.createObject("burst");
    world.setPosition({2, 0});
    world.addComponent<ParticleSystem>(disc(Color{255, 0, 0}, 2, 90));
    GameObject& canvas = e.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
    GameObject& widget = e.createObject("stars", &canvas);
    // The anchor puts the centre at canvas (540, 480), counted from the top; one unit of drift
    // takes the disc to (540, 580).
    widget.addComponent<RectTransform>().place({.anchor = {0.5f, 0.25f}, .size = {100, 100}});
    widget.addComponent<UIParticles>(disc(Color{0, 0, 255}, 2, -90));
    run(e, 64); // one unit from the emitter: up in the world, down the canvas

    // The target is a tenth of the canvas in each direction, so canvas (740, 860) is read at pixel
    // (74, 86).
    std::unique_ptr<Renderer> r = Renderer::offscreen(108, 192, 1080, 1920);
    ASSERT_TRUE(r);
    e.render(*r);
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    };
    const Color sky = cam.getComponent<Camera>()->backgroundColor;
    EXPECT_TRUE(near(r->pixelAt(74, 86), Color{255, 0, 0})) << "world (2, 1) is canvas (740, 860)";
    EXPECT_TRUE(near(r->pixelAt(54, 58), Color{0, 0, 255})) << "100 pixels below the widget's centre";
    EXPECT_TRUE(near(r->pixelAt(54, 96), sky)) << "camera centre stays clear";
}

TEST(ParticleTest, AutoDestroyRemovesItsObjectAfterItsScaledSeconds) {
    Engine e;
    e.createObject("flash").addComponent<AutoDestroy>(0.5f);
    run(e, 1); // first frame: the countdown starts
    e.time().setTimeScale(0);
    run(e, 100);
    ASSERT_NE(e.find("flash"), nullptr) << "paused time does not count";
    e.time().setTimeScale(1);
    // The first frame only started the countdown, so these 31 frames make 31/64 s and the next one
    // completes the half second.
    run(e, 31);
    ASSERT_NE(e.find("flash"), nullptr);
    run(e, 1);
    EXPECT_EQ(e.find("flash"), nullptr);
}

} // namespace
