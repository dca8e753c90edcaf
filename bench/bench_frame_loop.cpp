// Cost of one engine frame with 1,000 objects that each carry a component doing a little work.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace {
struct Spinner : eng::Component {
    void update() override { gameObject().rotate(engine().time().deltaTime() * 90.0f); }
};

void BM_FrameWithThousandObjects(benchmark::State& state) {
    eng::Engine engine;
    engine.scenes().registerScene("Bench", 0, [](eng::Scene& s) {
        for (int i = 0; i < 1000; ++i) s.createObject(std::string("o").append(std::to_string(i))).addComponent<Spinner>();
    });
    engine.scenes().loadScene("Bench");
    engine.step(1.0f / 60);
    for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_FrameWithThousandObjects)->Unit(benchmark::kMicrosecond);
} // namespace
