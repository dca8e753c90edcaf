// Cost of one collect-game frame at level 100 after 30 s of spawning, when every kind is in
// play and the field holds all the objects still alive, stepped alone and stepped and drawn
// into an offscreen phone-sized target.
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
#include "engine/platform/Paths.h"
#include "engine/render/Renderer.h"
#include "flow/GameManager.h"
#include "model/GameLevel.h"
#include "storage/GameTypeService.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLevel = 100;
constexpr float kSpawningSeconds = 30;

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numzo-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    return mkdtemp(name.data());
}

/// A collect-game run on level 100 on a fresh data folder, 30 s in.
class BusyField {
public:
    BusyField() : dir_(makeTempDir()) {
        eng::Log::setSink([](const eng::Log::Line&) {});
        eng::Paths::setDataDir(dir_);
        eng::Random::seed(11);
        GameManager().StartGame();
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::CollectGame) GameManager::ThisGameType = t;
        auto level = std::make_shared<GameLevel>();
        level->GameTypeId = EnumGameType::CollectGame;
        level->OperationTypeId = EnumOperationType::None;
        level->Level = kLevel;
        GameManager::GameLevel = level;

        engine = std::make_unique<eng::Engine>();
        GameScenes::registerAll(*engine);
        engine->scenes().loadScene("Collect");
        for (int i = 0; i < static_cast<int>(kSpawningSeconds / kFrame); ++i) engine->step(kFrame);
    }

    ~BusyField() {
        engine.reset();
        eng::Log::setSink({});
        std::filesystem::remove_all(dir_);
    }

    /// Flying objects alive now.
    int flying() const {
        int n = 0;
        engine->forEachObject([&](eng::GameObject& o) { n += o.tag == "Ball" && !o.isDestroyed(); });
        return n;
    }

    std::unique_ptr<eng::Engine> engine;

private:
    std::string dir_;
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
