// Every control a child's finger must hit is at least 140 canvas pixels each way, on every
// screen and in every panel, shown or hidden.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/GameScenes.h"
#include "engine/automation/SceneDump.h"
#include "flow/GameManager.h"
#include "model/GameLevel.h"
#include "support/MenuFixture.h"

namespace {

using nlohmann::ordered_json;

// Loads one screen after another, dumps its objects and gathers the controls that are narrower or
// lower than the smallest target. Each check walks the dump from the roots down and adds what it
// finds to a shared set. The failures are raised only after the last screen, so one run names
// every undersized control it met.
constexpr float kSmallestTarget = 140;
const std::set<std::string> kControls{"Button", "Toggle", "Slider"};

class TouchTargetTest : public MenuFixture {
protected:
    void check() {
        const ordered_json doc = eng::SceneDump::dump(*engine);
        for (const auto& scene : doc["scenes"])
            for (const auto& o : scene["objects"]) walk(o);
    }
    // Never looks at the "active" field, which is how hidden panels are covered, and goes on below
    // a control into its children.
    void walk(const ordered_json& o) {
        bool control = false;
        for (const auto& c : o["components"]) control = control || kControls.count(c.get<std::string>()) > 0;
        const float w = o["rect"]["w"], h = o["rect"]["h"];
        // One short side is enough to fail. Half a pixel of slack allows for rounding: 139.5
        // passes, 139.4 does not.
        if (control && (w < kSmallestTarget - 0.5f || h < kSmallestTarget - 0.5f))
            small.insert(o["path"].get<std::string>() + " is " + std::to_string(static_cast<int>(w)) + " x " +
                         std::to_string(static_cast<int>(h)));
        for (const auto& c : o["children"]) walk(c);
    }
    // Holds whole messages, so a control met again with the same path and size is reported once.
    std::set<std::string> small;
};

TEST_F(TouchTargetTest, NoControlIsSmallerThanAFingerOnAnyScreen) {
    load("MainMenu");
    frames(2);
    check();
    choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
    load("Level");
    frames(2);
    check();
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::WarGame;
    record->OperationTypeId = EnumOperationType::Plus;
    record->Level = 1;
    GameManager::GameLevel = record;
    load("WarGame");
    frames(2);
    check();
    // The main menu and the level map were checked above and the loading screen is left out;
    // WarGame is visited again, this time through enterGame.
    for (const GameScenes::Entry& e : GameScenes::list()) {
        if (e.scene == EnumSceneManager::MainMenu || e.scene == EnumSceneManager::Level ||
            e.scene == EnumSceneManager::Loading)
            continue;
        enterGame(e.scene, 3);
        frames(30);
        check();
    }
    for (const std::string& s : small) ADD_FAILURE() << s;
}

} // namespace
