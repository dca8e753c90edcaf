// Cost of one war-game frame at its busiest: ten enemies on the field and fifty bullets in
// flight, with and without drawing into an offscreen phone-sized target (software drawing, as
// in a window on a machine without graphics hardware): as the game draws it (only the changed
// area) and drawn whole.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Paths.h"
#include "engine/render/Renderer.h"
#include "flow/GameManager.h"
#include "games/war/EnemyController.h"
#include "games/war/WarEffects.h"
#include "model/GameLevel.h"
#include "storage/GameTypeService.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kEnemies = 10;
constexpr int kBullets = 50;

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numzo-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    return mkdtemp(name.data());
}

/// A war-game level run on a fresh data folder, with the field filled.
class BusyField {
public:
    BusyField() : dir_(makeTempDir()) {
        eng::Log::setSink([](const eng::Log::Line&) {});
        eng::Paths::setDataDir(dir_);
        eng::Random::seed(11);
        GameManager().StartGame();
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::WarGame && t->OperationTypeId == EnumOperationType::Plus)
                GameManager::ThisGameType = t;
        auto level = std::make_shared<GameLevel>();
        level->GameTypeId = EnumGameType::WarGame;
        level->OperationTypeId = EnumOperationType::Plus;
        level->Level = 40;
        GameManager::GameLevel = level;

        engine = std::make_unique<eng::Engine>();
        GameScenes::registerAll(*engine);
        engine->scenes().loadScene("WarGame");
        engine->step(kFrame);
        enemies_ = engine->find("enemyController")->getComponent<EnemyController>();
        while (enemies_->EnemyCount() < kEnemies) enemies_->CreateEnemy();
        engine->step(kFrame);
    }

    ~BusyField() {
        engine.reset();
        eng::Log::setSink({});
        std::filesystem::remove_all(dir_);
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
    std::string dir_;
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
