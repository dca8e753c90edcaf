// Screen helpers: the frame-time overlay and the random background sets.
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/debug/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteRenderer.h"
#include "kit/BackGroundController.h"
#include "kit/FPSDisplay.h"

namespace {

// Checks two screen helpers: the frame-time overlay and the random choice of a background set. The
// overlay's text is tested first on its own through FPSDisplay::Text, then as the command the
// component leaves in the engine's Gui after many frames. The background test builds a new engine
// for each seed and checks that the four targets show pictures of the same set.
TEST(FPSDisplayTest, TextHasOneDecimalOfMillisecondsAndWholeFramesPerSecond) {
    // 1/60 of a second is 16.67 ms, rounded to 16.7. The rate is the reciprocal of the frame time,
    // as in 1 / 0.0125 = 80 below.
    EXPECT_EQ(FPSDisplay::Text(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Text(0.0125f), "12.5 ms (80 fps)");
    EXPECT_EQ(FPSDisplay::Text(0.1f), "100.0 ms (10 fps)");
}

TEST(FPSDisplayTest, SmoothsTowardsTheFrameTimeRegardlessOfTimeScaleAndDrawsAtTheTop) {
    eng::Engine engine;
    engine.scenes().registerScene("A", 0, [](eng::Scene& s) { s.createObject("FPS").addComponent<FPSDisplay>(); });
    engine.scenes().loadScene("A");
    // With scaled time stopped, the display can reach the right value only from the real frame
    // time.
    engine.time().setTimeScale(0);
    // The value is smoothed, so it needs many frames to settle within the tolerance checked below.
    for (int i = 0; i < 200; ++i) engine.step(1.0f / 60);
    auto* fps = engine.find("FPS")->getComponent<FPSDisplay>();
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60, 1e-5);

    const auto& commands = engine.gui().commands();
    // There is one command after 200 frames, so commands do not pile up from frame to frame.
    ASSERT_EQ(commands.size(), 1u);
    const eng::Gui::Command& c = commands[0];
    EXPECT_EQ(c.kind, eng::Gui::Command::Kind::Label);
    EXPECT_EQ(c.text, "16.7 ms (60 fps)");
    EXPECT_EQ(c.rect, (eng::Rect{0, 0, 1080, 38}));
    EXPECT_FLOAT_EQ(c.fontSize, 76);
    EXPECT_EQ(c.textColor, (eng::Color{0, 0, 128, 255}));
}

TEST(BackGroundControllerTest, PutsOneWholeSetOnTheFourTargetsAndReachesEverySet) {
    const std::vector<BackGround> sets{{"a1", "a2", "a3", "a4"}, {"b1", "b2", "b3", "b4"}};
    std::set<std::string> picked;
    // Fixed seeds make the picks repeatable, and twelve of them give both sets a chance to come
    // up. The seed is set before the scene loads, ahead of the controller's pick.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        eng::Random::seed(seed);
        eng::Engine engine;
        engine.scenes().registerScene("A", 0, [&sets](eng::Scene& s) {
            eng::GameObject& canvas = eng::UiFactory::canvas(s, "Canvas");
            auto& ctrl = s.createObject("Bg").addComponent<BackGroundController>();
            ctrl.backGrounds = sets;
            ctrl.Bg1 = &eng::UiFactory::picture(canvas, "Bg1", "", {.size = {10, 10}});
            ctrl.Bg2 = &eng::UiFactory::picture(canvas, "Bg2", "", {.size = {10, 10}});
            ctrl.Bg3 = &eng::UiFactory::picture(canvas, "Bg3", "", {.size = {10, 10}});
            ctrl.Bg4 = &s.createObject("Bg4").addComponent<eng::SpriteRenderer>();
        });
        engine.scenes().loadScene("A");
        engine.step(1.0f / 60);
        const std::string first = engine.find("Bg1")->getComponent<eng::Image>()->sprite;
        ASSERT_FALSE(first.empty());
        // The letter tells the set and the digit the target, so "b1" on Bg1 requires "b2", "b3"
        // and "b4" on the others.
        const char set = first[0];
        EXPECT_EQ(engine.find("Bg2")->getComponent<eng::Image>()->sprite, std::string(1, set) + "2");
        EXPECT_EQ(engine.find("Bg3")->getComponent<eng::Image>()->sprite, std::string(1, set) + "3");
        EXPECT_EQ(engine.find("Bg4")->getComponent<eng::SpriteRenderer>()->sprite, std::string(1, set) + "4");
        picked.insert(first);
    }
    EXPECT_EQ(picked.size(), 2u);
}

} // namespace
