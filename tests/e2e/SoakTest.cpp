// A soak: level runs of every game, one after another in one headless game process, with its
// resident memory read every 500 runs. The suite plays two runs of each game to keep the soak's
// player working; tools/soak.sh runs 10,000 (NUMZO_SOAK_RUNS) on the release build and asks the
// memory the game holds (its anonymous resident pages) to grow by 5 % at most after the first
// 500 runs.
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

/// Resident memory in kB: the whole, and its anonymous part (heap, stacks: what the game holds).
/// The rest is pages of its program, libraries and mapped files, which the kernel drops and
/// reads back as other processes need memory, so on a busy machine it moves by megabytes
/// without the game doing anything.
struct Resident {
    long total = -1;
    long anonymous = -1;
};

Resident resident(pid_t pid) {
    Resident r;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) r.total = std::atol(line.c_str() + 6);
        if (line.rfind("RssAnon:", 0) == 0) r.anonymous = std::atol(line.c_str() + 8);
    }
    return r;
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

    std::vector<std::pair<int, Resident>> samples{{0, resident(game.pid())}};
    int played = 0;
    try {
        for (std::size_t visit = 0; played < runs; ++visit) {
            const PlayedGame& g = games[visit % games.size()];
            soak.enter(g);
            for (int k = 0; k < perVisit && played < runs; ++k) {
                soak.playAndGoOn(g, k == perVisit - 1 || played + 1 == runs);
                ++played;
                if (played == 1 || played % 500 == 0) samples.push_back({played, resident(game.pid())});
            }
        }
    } catch (const std::exception& e) {
        FAIL() << "after " << played << " runs: " << e.what();
    }
    EXPECT_EQ(game.close(), 0) << game.errors();
    std::filesystem::remove_all(data);

    std::cout << "soak: " << played << " level runs of " << games.size() << " games in one process; resident memory"
              << " (of it anonymous)";
    for (const auto& [run, kb] : samples)
        std::cout << " " << run << ":" << kb.total / 1024.0 << "MB(" << kb.anonymous / 1024.0 << ")";
    std::cout << "\n";
    // Caches fill while each game is met for the first times; after 500 runs the memory the
    // game holds stays. The file-backed rest is the kernel's to drop and read back, so it is
    // printed but not held to the limit.
    const auto base = std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.first == 500; });
    if (base != samples.end()) {
        long highest = base->second.anonymous;
        for (auto it = base; it != samples.end(); ++it) highest = std::max(highest, it->second.anonymous);
        const double growth =
            100.0 * static_cast<double>(highest - base->second.anonymous) / static_cast<double>(base->second.anonymous);
        std::cout << "soak: largest growth of the anonymous memory after run 500: " << growth << " %\n";
        EXPECT_GT(base->second.anonymous, 0) << "no RssAnon in /proc/PID/status";
        EXPECT_LE(growth, 5.0);
    }
}

} // namespace
