// A controller's start-up check of its scene links: one error line per missing link, by name.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace {

// Checks start-up link reporting through a component holding four kinds of link: a raw pointer, a
// Ref, a Template and a vector. The check sits in start(), which runs during the first engine
// step, so a test has to wire the fields between addComponent and step. The result is kept in
// complete, and checked tells a start that found gaps from one that did not run.
class Wired : public eng::Component {
public:
    eng::GameObject* panel = nullptr;
    eng::Ref<eng::GameObject> target;
    eng::Template effect;
    std::vector<int> kinds;
    bool checked = false;
    bool complete = false;

    void start() override {
        complete = eng::LinkCheck(*this)
                       .need("panel", panel)
                       .need("target", target)
                       .need("effect", effect)
                       .need("kinds", kinds)
                       .ok();
        checked = true;
    }
};

TEST(LinkCheckTest, EachMissingLinkIsLoggedByNameWithItsOwner) {
    eng::LogCapture log;
    eng::Engine engine;
    eng::GameObject& object = engine.createObject("Hero");
    Wired& wired = object.addComponent<Wired>();
    eng::GameObject& gone = engine.createObject("Gone");
    wired.target.reset(&gone);
    wired.kinds = {1};
    // The Ref was set, so only the destruction before start() can make target count as missing.
    engine.destroy(gone);
    engine.step(1.0f / 60);
    ASSERT_TRUE(wired.checked);
    EXPECT_FALSE(wired.complete);
    const std::string owner = "Wired on '" + object.path() + "': ";
    EXPECT_EQ(log.count(owner + "no panel linked"), 1);
    EXPECT_EQ(log.count(owner + "no target linked"), 1) << "its object was destroyed";
    EXPECT_EQ(log.count(owner + "no effect linked"), 1);
    // The one filled link must stay out of the log, even though its three neighbours are reported.
    EXPECT_FALSE(log.contains("no kinds linked"));
}

TEST(LinkCheckTest, AFullyWiredComponentLogsNothing) {
    eng::LogCapture log;
    eng::Engine engine;
    eng::GameObject& object = engine.createObject("Hero");
    Wired& wired = object.addComponent<Wired>();
    wired.panel = &engine.createObject("Panel");
    // Two links may name the same object; each is judged on its own.
    wired.target.reset(wired.panel);
    wired.effect = eng::Template{"Effect", [](eng::GameObject&) {}};
    wired.kinds = {1, 2};
    engine.step(1.0f / 60);
    EXPECT_TRUE(wired.complete);
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
