// Cost of one war-game frame at its busiest: ten enemies on the field and fifty bullets in
// flight, with and without drawing into an offscreen phone-sized target (software drawing, as
// in a window on a machine without graphics hardware): as the game draws it (only the changed
// area) and drawn whole.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "games/war/EnemyController.h"
#include "games/war/WarEffects.h"
#include "support/BenchLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kEnemies = 10;
constexpr int kBullets = 50;

/// A war-game level run on a fresh data folder, with the field filled.
class BusyField : public BenchLevel {
public:
    BusyField() : BenchLevel(EnumGameType::WarGame, EnumOperationType::Plus, 40) {
        engine = load("WarGame");
        engine->step(kFrame);
        enemies_ = engine->find("enemyController")->getComponent<EnemyController>();
        while (enemies_->EnemyCount() < kEnemies) enemies_->CreateEnemy();
        engine->step(kFrame);
    }

    /// Keeps fifty bullets flying across the middle of the screen; bullets that land or grow
    /// old are replaced, so each measured frame sees the same load.
    void refill() {
        int flying = 0;
        engine->forEachObject([&](eng::GameObject& o) { flying += o.tag == "Bullet" && !o.isDestroyed(); });
        for (; flying < kBullets; ++flying) {
            const bool fromHero = flying % 2 == 0;
            // Above the figures, so the field stays as it is while they fly.
            eng::Vec2 at{fromHero ? -2.0f : 2.0f, 5.2f + 0.1f * static_cast<float>(flying % 25)};
            eng::GameObject& b = engine->instantiate(WarEffects::bullet(1 + flying % 6, fromHero), nullptr, at);
            if (auto* body = b.getComponent<eng::Rigidbody2D>()) body->setVelocity({fromHero ? 10.0f : -10.0f, 0});
        }
    }

    std::unique_ptr<eng::Engine> engine;

private:
    EnemyController* enemies_ = nullptr;
};

void BM_WarFrameStep(benchmark::State& state) {
    BusyField field;
    for (auto _ : state) {
        field.refill();
        field.engine->step(kFrame);
    }
}
BENCHMARK(BM_WarFrameStep)->Unit(benchmark::kMicrosecond);

void drawFrames(benchmark::State& state, bool whole) {
    BusyField field;
    auto renderer = eng::Renderer::offscreen(540, 960, 1080, 1920);
    const unsigned before = renderer->framesDrawn();
    for (auto _ : state) {
        field.refill();
        field.engine->step(kFrame);
        if (whole) renderer->invalidate();
        field.engine->render(*renderer);
    }
    // 1 when every measured frame was drawn (none skipped as unchanged).
    state.counters["drawn"] = static_cast<double>(renderer->framesDrawn() - before) / static_cast<double>(state.iterations());
}

void BM_WarFrameStepAndDraw(benchmark::State& state) { drawFrames(state, false); }
BENCHMARK(BM_WarFrameStepAndDraw)->Unit(benchmark::kMicrosecond);

void BM_WarFrameStepAndDrawWhole(benchmark::State& state) { drawFrames(state, true); }
BENCHMARK(BM_WarFrameStepAndDrawWhole)->Unit(benchmark::kMicrosecond);

} // namespace
