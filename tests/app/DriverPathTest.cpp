// The script driver finds what the dump shows: every path it prints, names with spaces in
// quotes, for tap, hold and drag alike; and the README names only objects that exist.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/SceneDump.h"
#include "engine/backends/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "model/GameLevel.h"
#include "support/MenuFixture.h"
#include "support/RunGame.h"

namespace {

using nlohmann::ordered_json;

// Runs script commands on a headless backend and checks that the paths and names in the scene dump
// can be used to aim them. The fixture ties a driver to the engine, searches the dump's JSON tree,
// and hands single script lines to the driver. The driver's step callback advances the engine by a
// sixtieth of a second, so frames can pass inside a command. Tests load a scene and let frames run
// before they look up a path, because each walk dumps the live engine afresh.
class DriverPathTest : public MenuFixture {
protected:
    // The base set-up has to come first, as the driver is built from *engine.
    void SetUp() override {
        MenuFixture::SetUp();
        backend = std::make_unique<eng::HeadlessBackend>(1080, 1920);
        driver = std::make_unique<eng::AutomationDriver>(
            *engine, *backend,
            [this] {
                engine->step(1.0f / 60.0f);
                return true;
            },
            out);
    }
    bool run(const std::string& line) {
        const bool ok = driver->execute(line, 1);
        if (!ok) last = driver->error();
        return ok;
    }
    /// The dumped path of the first object so named.
    std::string pathOf(const std::string& name) {
        // Stays empty when no object has the name; after the first match the walk goes on but
        // changes nothing.
        std::string found;
        walkDump([&](const ordered_json& o) {
            if (found.empty() && o["name"] == name) found = o["path"];
        });
        return found;
    }
    // Depth first with a stack of its own, taking the last entry first: roots A and B are visited
    // as B, B's descendants, then A. This is also the order that decides which of several
    // namesakes pathOf returns.
    template <class F> void walkDump(F&& f) {
        const ordered_json doc = eng::SceneDump::dump(*engine);
        // These point into `doc`, which therefore has to stay alive and unchanged until the loop
        // ends.
        std::vector<const ordered_json*> todo;
        for (const auto& s : doc["scenes"])
            for (const auto& o : s["objects"]) todo.push_back(&o);
        while (!todo.empty()) {
            const ordered_json& o = *todo.back();
            todo.pop_back();
            f(o);
            // Indexing a const JSON object does not create missing keys, so every dumped object
            // must carry "children", even if it is empty.
            for (const auto& c : o["children"]) todo.push_back(&c);
        }
    }
    // The choice and the level record are set before load, so they are in place when the scene's
    // first frames run.
    void warGame() {
        choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
        auto record = std::make_shared<GameLevel>();
        record->GameTypeId = EnumGameType::WarGame;
        record->OperationTypeId = EnumOperationType::Plus;
        record->Level = 1;
        GameManager::GameLevel = record;
        load("WarGame");
        frames(2);
    }

    // Declared before the driver, so it is destroyed after the driver that was built on it.
    std::unique_ptr<eng::HeadlessBackend> backend;
    std::unique_ptr<eng::AutomationDriver> driver;
    std::ostringstream out;
    std::string last;
};

TEST_F(DriverPathTest, EveryActivePathTheDumpPrintsLeadsBackToItsObject) {
    for (const std::string scene : {"MainMenu", "Level", "WarGame"}) {
        if (scene == "Level") choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
        if (scene == "WarGame") warGame();
        else load(scene);
        frames(2);
        int checked = 0;
        walkDump([&](const ordered_json& o) {
            if (!o["active"].get<bool>()) return;
            const std::string path = o["path"];
            eng::GameObject* found = eng::AutomationDriver::findTarget(*engine, path);
            // Inside the lambda, ASSERT leaves only this one visit; the remaining objects are
            // still checked.
            ASSERT_NE(found, nullptr) << path;
            // A result that is not null could still be a namesake elsewhere in the tree; comparing
            // paths rules that out.
            EXPECT_EQ(found->path(), path);
            ++checked;
        });
        // Keeps the test from passing on a dump that is empty or nearly so.
        EXPECT_GT(checked, 50) << scene;
    }
}

TEST_F(DriverPathTest, TapHoldAndDragTakeWholePathsAndQuotedNames) {
    warGame();
    const std::string pause = pathOf("PauseButton");
    // rfind from position 0 can match only at the start, so this tests the prefix.
    ASSERT_EQ(pause.rfind("WarGame/", 0), 0u) << pause;
    ASSERT_TRUE(run("tap " + pause)) << last;
    EXPECT_TRUE(find("PauseMenu")) << "the pause button was tapped by its whole path";

    load("MainMenu");
    frames(2);
    int clicks = 0;
    eng::GameObject& spaced = eng::UiFactory::rect(*find("Canvas"), "Tap Me", {.anchor = {0.5f, 1}, .size = {200, 140}});
    spaced.addComponent<eng::Image>();
    spaced.addComponent<eng::Button>().addListener([&clicks] { ++clicks; });
    EXPECT_TRUE(run("tap \"Tap Me\"")) << last;
    EXPECT_EQ(clicks, 1);
    // Without quotes the space splits the name into two arguments, and tap takes one.
    EXPECT_FALSE(run("tap Tap Me"));
    EXPECT_EQ(last, "line 1: tap needs one object name or path");
    ASSERT_TRUE(run("tap SettingsButton")) << last;
    ASSERT_NE(find("OptionMenuPanel"), nullptr) << "the options are open";
    const std::string slider = pathOf("SliderChangeMusicLevel");
    auto* music = find("SliderChangeMusicLevel")->getComponent<eng::Slider>();
    ASSERT_TRUE(run("drag " + slider + " 960 0")) << last;
    EXPECT_FLOAT_EQ(music->normalizedValue(), 1.0f) << "dragged to the right end by its path";
    // The drag left the slider at 1, so a value near 0.5 afterwards shows that the hold really
    // reached it.
    ASSERT_TRUE(run("hold \"" + slider + "\"")) << last;
    ASSERT_TRUE(run("release")) << last;
    EXPECT_NEAR(music->normalizedValue(), 0.5f, 0.05f) << "held at its middle by its quoted path";
}

TEST_F(DriverPathTest, TheReadmeNamesOnlyObjectsThatExist) {
    const std::string readme = readFile(std::string(NUMZO_SOURCE_DIR) + "/README.md");
    std::set<std::string> names;
    // Script lines that aim at an object, and the named fields the dump paragraph lists.
    const std::regex aimed(R"((?:^|\n)(?:tap|hold|drag) +([A-Za-z_][A-Za-z0-9_]*))");
    // The match ends at the first character outside a plain name, so a path counts by its first
    // part only: "tap WarGame/PauseButton" gives WarGame. Quoted names are not picked up. The
    // iterator refers into `readme`, which must be a named string and not a temporary.
    for (std::sregex_iterator it(readme.begin(), readme.end(), aimed), end; it != end; ++it) names.insert((*it)[1]);
    const std::size_t named = readme.find("Scene objects are named after");
    ASSERT_NE(named, std::string::npos);
    // Runs from the marker to the end of the line that holds the next ')', so the sentence may
    // span several lines. Without such a ')' or line end it reaches to the end of the file.
    const std::string sentence = readme.substr(named, readme.find('\n', readme.find(')', named)) - named);
    const std::regex ticked("`([A-Za-z_][A-Za-z0-9_]*)`");
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), ticked), end; it != end; ++it)
        names.insert((*it)[1]);
    // If the patterns stopped matching, the loop at the end would check nothing and pass; this
    // floor prevents that.
    ASSERT_GE(names.size(), 4u);

    // The names of all three screens are pooled, so a README name has to exist on just one of
    // them.
    std::set<std::string> existing;
    auto collect = [&] {
        walkDump([&](const ordered_json& o) { existing.insert(o["name"].get<std::string>()); });
    };
    load("MainMenu");
    frames(2);
    collect();
    choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
    load("Level");
    frames(2);
    collect();
    warGame();
    collect();
    for (const std::string& n : names) EXPECT_TRUE(existing.count(n)) << "README names " << n;
}

} // namespace
