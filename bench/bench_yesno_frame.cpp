// Cost of one road-game frame on the longest road with all its tiles built: the car driving
// along it through coins and obstacles, with and without drawing into an offscreen target.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "games/yesno/CarController.h"
#include "games/yesno/YesNoLevelGenerator.h"
#include "support/BenchLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60;

/// A road-game run on the longest map. The car is moved by hand at cruising speed along the
/// middle lane and through everything on it (its rules switched off, so nothing ends the run),
/// and starts over at the beginning when it reaches the end.
class LongestRoad : public BenchLevel {
public:
    LongestRoad() : BenchLevel(EnumGameType::YesNoGame, EnumOperationType::Mixed, 80) {
        // The map is drawn at random among those the level has in play (all six at level 80):
        // take the first seed that draws the longest one.
        for (unsigned seed = 1; seed < 200 && tiles == 0; ++seed) {
            eng::Random::seed(seed);
            engine = load("YesNo");
            engine->step(kFrame);
            auto* builder = engine->find("YesNoLevelGenerator")->getComponent<YesNoLevelGenerator>();
            if (builder->mapNumber == YesNoLevelGenerator::kMapCount) tiles = builder->gameObject().childCount();
        }
        car_ = engine->find("Car");
        car_->getComponent<CarController>()->enabled = false;
        start_ = car_->position();
        engine->step(kFrame);
    }

    void frame() {
        eng::Vec2 at = car_->position();
        at.x = at.x > start_.x + kLength ? start_.x : at.x + CarController::kCruiseSpeed * kFrame;
        car_->setPosition(at);
        engine->step(kFrame);
    }

    std::unique_ptr<eng::Engine> engine;
    int tiles = 0;

private:
    // The longest road is about 550 units long, its question gaps included.
    static constexpr float kLength = 560;
    eng::GameObject* car_ = nullptr;
    eng::Vec2 start_;
};

void BM_RoadFrameStep(benchmark::State& state) {
    LongestRoad road;
    for (auto _ : state) road.frame();
    state.counters["tiles"] = road.tiles;
}
BENCHMARK(BM_RoadFrameStep)->Unit(benchmark::kMicrosecond);

void BM_RoadFrameStepAndDraw(benchmark::State& state) {
    LongestRoad road;
    auto renderer = eng::Renderer::offscreen(540, 960, 1080, 1920);
    for (auto _ : state) {
        road.frame();
        road.engine->render(*renderer);
    }
    state.counters["tiles"] = road.tiles;
}
BENCHMARK(BM_RoadFrameStepAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
