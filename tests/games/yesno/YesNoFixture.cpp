/*
 * Runs the YesNo scene for the tests and gives them shortcuts into it. enter() selects the game
 * type and level through GameManager's static fields, loads the scene and keeps pointers to its
 * controller, car and builder; helpers such as ahead(), driveInto(), ask() and answer()
 * dereference these, so it has to come first. Statements are opened and answered by direct calls
 * on the controller, while driveInto() places the car and lets frames run until something has
 * happened.
 */
#include "games/yesno/YesNoFixture.h"

#include <cmath>

#include "engine/GameObject.h"
#include "flow/GameManager.h"
#include "games/yesno/CarController.h"
#include "games/yesno/RoadScenery.h"
#include "games/yesno/YesNoGameController.h"
#include "games/yesno/YesNoLevelGenerator.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

void YesNoFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

void YesNoFixture::enter(EnumOperationType op, int level) {
    operation = op;
    // Both the game and the operation must match; with no such row, ThisGameType keeps its earlier
    // value.
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::YesNoGame && t->OperationTypeId == op) GameManager::ThisGameType = t;
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::YesNoGame;
    record->OperationTypeId = op;
    record->Level = level;
    GameManager::GameLevel = record;
    load("YesNo");
    game = find("YesNoGameController")->getComponent<YesNoGameController>();
    car = find("Car")->getComponent<CarController>();
    builder = find("YesNoLevelGenerator")->getComponent<YesNoLevelGenerator>();
}

bool YesNoFixture::until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each step, so a condition that already holds costs no frame; the test
        // after the loop covers the last frame.
        if (done()) return true;
        frames(1);
    }
    return done();
}

eng::GameObject* YesNoFixture::ahead(const std::string& name, int lane) const {
    eng::GameObject* best = nullptr;
    const float carX = car->gameObject().position().x;
    for (auto& tile : builder->gameObject().children()) {
        if (tile->name != name || tile->isDestroyed()) continue;
        const eng::Vec2 at = tile->position();
        // Objects less than a unit ahead count as already reached: with the car at 10, one at 11
        // is passed over.
        if (at.x <= carX + 1) continue;
        if (lane != 0 && std::fabs(at.y - RoadScenery::kLaneY[lane - 1]) > 0.5f) continue;
        if (!best || at.x < best->position().x) best = tile.get();
    }
    return best;
}

void YesNoFixture::driveInto(eng::GameObject& object) {
    const eng::Vec2 at = object.position();
    // Just short of it in its lane (triggers across the road stand in the middle lane).
    car->gameObject().setPosition({at.x - 1.3f, at.y});
    // The target moves along with the car, so a lane change still under way does not steer it off
    // the object.
    car->target = car->gameObject().position();
    // The object may be destroyed on contact. The Ref then tests false, where the plain reference
    // would dangle.
    eng::Ref<eng::GameObject> watched(&object);
    // The result is dropped, so running out of the 120 frames goes unreported and the caller has
    // to check what happened.
    until([&] { return !watched || GameManager::IsGameOver || game->panelOpen(); }, 120);
}

void YesNoFixture::ask() { game->GenerateQuestion(); }

void YesNoFixture::answer(bool right) {
    const int truth = game->questionDto.Anwers;
    game->CheckAnwers(right ? truth : 1 - truth);
}

int YesNoFixture::count(const std::string& name) const {
    int n = 0;
    engine->forEachObject([&](eng::GameObject& o) { n += o.name == name && !o.isDestroyed(); });
    return n;
}

std::vector<std::shared_ptr<GameLevel>> YesNoFixture::rows() const {
    GameLevel q;
    q.GameTypeId = EnumGameType::YesNoGame;
    q.OperationTypeId = operation;
    return GameLevelService().List(q);
}

int YesNoFixture::laneOfCar() const {
    const float y = car->gameObject().position().y;
    for (int lane = 1; lane <= 3; ++lane)
        if (std::fabs(y - RoadScenery::kLaneY[lane - 1]) < 0.05f) return lane;
    return 0;
}
