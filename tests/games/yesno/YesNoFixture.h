// A road-game level run driven headless: enter a level, move the car onto road objects, answer
// statements right or wrong, read what was stored.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "model/EnumOperationType.h"
#include "support/GameFixture.h"

class CarController;
class GameLevel;
class YesNoGameController;
class YesNoLevelGenerator;
namespace eng {
class GameObject;
}

class YesNoFixture : public GameFixture {
protected:
    void SetUp() override;

    /// Opens the YesNo scene on `level` of the road game's `operation` and runs its first frame.
    void enter(EnumOperationType operation = EnumOperationType::Plus, int level = 5);
    /// Steps frames until `done` holds (true) or `maxFrames` have run (false).
    bool until(const std::function<bool()>& done, int maxFrames = 300);
    /// The first road object named `name` ("Coin", "Lock", ...) in lane `lane` (1 top to 3) ahead
    /// of the car, or nullptr.
    eng::GameObject* ahead(const std::string& name, int lane = 0) const;
    /// Puts the car just before `object` on its lane, cruising, and steps until the car has met
    /// it (the object is gone, the run is over, or a question opened).
    void driveInto(eng::GameObject& object);
    /// Opens a statement as a question trigger does.
    void ask();
    /// Answers the open statement: right (its truth) or wrong.
    void answer(bool right);
    /// Objects alive whose name is `name`, in any loaded scene.
    int count(const std::string& name) const;
    /// Stored rows of the road game's current operation.
    std::vector<std::shared_ptr<GameLevel>> rows() const;
    /// The car's lane from its height: 1 (top) to 3, 0 between lanes.
    int laneOfCar() const;

    YesNoGameController* game = nullptr;
    CarController* car = nullptr;
    YesNoLevelGenerator* builder = nullptr;
    EnumOperationType operation = EnumOperationType::Plus;
};
