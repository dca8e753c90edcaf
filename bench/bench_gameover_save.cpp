// Cost of the game-over save path on a real database file: read the user row and write it
// back, look up the level row, then create it or update it.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include "flow/GameManager.h"
#include "storage/GameLevelService.h"
#include "storage/UserInfoService.h"
#include "support/BenchLevel.h"

namespace {

void BM_GameOverSave(benchmark::State& state) {
    const std::string dir = BenchLevel::freshFolder();
    eng::Paths::setDataDir(dir);
    eng::Paths::setAssetDir(dir + "/no-assets");
    eng::Log::setSink([](const eng::Log::Line&) {});
    GameManager().StartGame();

    // Levels 1 to 100 in turn: the first lap creates rows, later laps update them.
    int level = 1;
    for (auto _ : state) {
        UserInfoService users;
        auto user = users.Get(0);
        user->Gold += 25;
        user->TotalScore += 500;
        users.Update(*user);

        GameLevelService levels;
        GameLevel query;
        query.GameTypeId = EnumGameType::WarGame;
        query.OperationTypeId = EnumOperationType::Plus;
        query.Level = level;
        auto rows = levels.List(query);
        if (rows.empty()) {
            GameLevel record = query;
            record.StarCount = 3;
            record.BestScore = 500;
            levels.Create(record);
        } else {
            rows.front()->BestScore += 1;
            levels.Update(*rows.front());
        }
        level = level % 100 + 1;
    }

    eng::Log::setSink({});
    eng::Paths::setDataDir("");
    eng::Paths::setAssetDir("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_GameOverSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
