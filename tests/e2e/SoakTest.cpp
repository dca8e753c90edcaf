// A soak: level runs of every game, one after another in one headless game process, with its
// resident memory read every 500 runs. The suite plays two runs of each game to keep the soak's
// player working; tools/soak.sh runs 10,000 (NUMZO_SOAK_RUNS) on the release build and asks the
// memory to grow by 5 % at most after the first 500 runs.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/GameSession.h"
#include "support/LevelPlayer.h"
#include "support/RunGame.h"
#include "support/SoakPlayer.h"

using nlohmann::json;

namespace {

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

TEST(SoakTest, ManyLevelRunsInOneProcessKeepItsMemoryFlat) {
    const char* asked = std::getenv("NUMZO_SOAK_RUNS");
    const std::vector<PlayedGame> games = SoakPlayer::games();
    const int runs = asked && *asked ? std::max(1, std::atoi(asked)) : 2 * static_cast<int>(games.size());
    const int perVisit = runs >= 1000 ? 25 : 2;
    const std::string data = freshTempDir("soak");
    GameSession game(data, 21, {"--mute"});
    SoakPlayer soak(game, 21);
    LevelPlayer(game).waitForScene("MainMenu");

    std::vector<std::pair<int, long>> samples{{0, residentKb(game.pid())}};
    int played = 0;
    try {
        for (std::size_t visit = 0; played < runs; ++visit) {
            const PlayedGame& g = games[visit % games.size()];
            soak.enter(g);
            for (int k = 0; k < perVisit && played < runs; ++k) {
                soak.playAndGoOn(g, k == perVisit - 1 || played + 1 == runs);
                ++played;
                if (played == 1 || played % 500 == 0) samples.push_back({played, residentKb(game.pid())});
            }
        }
    } catch (const std::exception& e) {
        FAIL() << "after " << played << " runs: " << e.what();
    }
    EXPECT_EQ(game.close(), 0) << game.errors();
    std::filesystem::remove_all(data);

    std::cout << "soak: " << played << " level runs of " << games.size() << " games in one process; resident memory";
    for (const auto& [run, kb] : samples) std::cout << " " << run << ":" << kb / 1024.0 << "MB";
    std::cout << "\n";
    // Caches fill while each game is met for the first times; after 500 runs the memory stays.
    const auto base = std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.first == 500; });
    if (base != samples.end()) {
        long highest = base->second;
        for (auto it = base; it != samples.end(); ++it) highest = std::max(highest, it->second);
        const double growth = 100.0 * static_cast<double>(highest - base->second) / static_cast<double>(base->second);
        std::cout << "soak: largest growth after run 500: " << growth << " %\n";
        EXPECT_LE(growth, 5.0);
    }
}

} // namespace
