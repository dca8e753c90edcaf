// Cost of one collect-game frame at level 100 after 30 s of spawning, when every kind is in
// play and the field holds all the objects still alive, stepped alone and stepped and drawn
// into an offscreen phone-sized target.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "support/BenchLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLevel = 100;
constexpr float kSpawningSeconds = 30;

/// A collect-game run on level 100 on a fresh data folder, 30 s in.
class BusyField : public BenchLevel {
public:
    BusyField() : BenchLevel(EnumGameType::CollectGame, EnumOperationType::None, kLevel) {
        engine = load("Collect");
        for (int i = 0; i < static_cast<int>(kSpawningSeconds / kFrame); ++i) engine->step(kFrame);
    }

    /// Flying objects alive now.
    int flying() const {
        int n = 0;
        engine->forEachObject([&](eng::GameObject& o) { n += o.tag == "Ball" && !o.isDestroyed(); });
        return n;
    }

    std::unique_ptr<eng::Engine> engine;

private:
};

// Launches and removals keep the field at its steady load while frames are measured.
void BM_CollectFrameStep(benchmark::State& state) {
    BusyField field;
    for (auto _ : state) field.engine->step(kFrame);
    state.counters["objects"] = field.flying();
}
BENCHMARK(BM_CollectFrameStep)->Unit(benchmark::kMicrosecond);

void BM_CollectFrameStepAndDraw(benchmark::State& state) {
    BusyField field;
    auto renderer = eng::Renderer::offscreen(540, 960, 1080, 1920);
    for (auto _ : state) {
        field.engine->step(kFrame);
        field.engine->render(*renderer);
    }
    state.counters["objects"] = field.flying();
}
BENCHMARK(BM_CollectFrameStepAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
