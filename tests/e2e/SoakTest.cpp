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

/// One reading: the resident memory, and what the heap holds in use and from the system and what
/// the database's page cache and SQLite as a whole hold then (the game's `figures`), which tell
/// a cache filling to its cap, or memory freed but kept, from a leak.
struct Reading {
    Resident memory;
    long long heapUsed = -1;
    long long heapHeld = -1;
    long long dbCache = -1;
    long long sqlite = -1;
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

Reading reading(GameSession& game) {
    Reading r{resident(game.pid())};
    for (const std::string& line : game.ask("figures")) {
        std::istringstream words(line);
        std::string name;
        long long value = 0;
        words >> name;
        if (name != "figures") continue;
        while (words >> name >> value) {
            if (name == "heap-used-bytes") r.heapUsed = value;
            if (name == "heap-held-bytes") r.heapHeld = value;
            if (name == "db-cache-bytes") r.dbCache = value;
            if (name == "sqlite-heap-bytes") r.sqlite = value;
        }
    }
    return r;
}

double megabytes(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

TEST(SoakTest, ManyLevelRunsInOneProcessKeepItsMemoryFlat) {
    const char* asked = std::getenv("NUMZO_SOAK_RUNS");
    const std::vector<PlayedGame> games = SoakPlayer::games();
    const int runs = asked && *asked ? std::max(1, std::atoi(asked)) : 2 * static_cast<int>(games.size());
    const int perVisit = runs >= 1000 ? 25 : 2;
    const std::string data = freshTempDir("soak");
    GameSession game(data, 21, {"--mute"});
    SoakPlayer soak(game, 21);
    LevelPlayer(game).waitForScene("MainMenu");

    std::vector<std::pair<int, Reading>> samples{{0, reading(game)}};
    int played = 0;
    try {
        for (std::size_t visit = 0; played < runs; ++visit) {
            const PlayedGame& g = games[visit % games.size()];
            soak.enter(g);
            for (int k = 0; k < perVisit && played < runs; ++k) {
                soak.playAndGoOn(g, k == perVisit - 1 || played + 1 == runs);
                ++played;
                if (played == 1 || played % 500 == 0) samples.push_back({played, reading(game)});
            }
        }
    } catch (const std::exception& e) {
        FAIL() << "after " << played << " runs: " << e.what();
    }
    EXPECT_GT(samples.back().second.dbCache, 0) << "the game reports no page cache of its database";
    EXPECT_EQ(game.close(), 0) << game.errors();
    std::filesystem::remove_all(data);

    std::cout << "soak: " << played << " level runs of " << games.size() << " games in one process; resident memory"
              << " (of it anonymous; the heap in use; held; the database's page cache; SQLite in all)";
    for (const auto& [run, r] : samples)
        std::cout << " " << run << ":" << r.memory.total / 1024.0 << "MB(" << r.memory.anonymous / 1024.0 << "; "
                  << megabytes(r.heapUsed) << "; " << megabytes(r.heapHeld) << "; " << megabytes(r.dbCache) << "; " << megabytes(r.sqlite) << ")";
    std::cout << "\n";
    // Caches fill while each game is met for the first times; after 500 runs the memory the
    // game holds stays. The file-backed rest is the kernel's to drop and read back, so it is
    // printed but not held to the limit.
    const auto base = std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.first == 500; });
    if (base != samples.end()) {
        const long start = base->second.memory.anonymous;
        long highest = start;
        for (auto it = base; it != samples.end(); ++it) highest = std::max(highest, it->second.memory.anonymous);
        const double growth = 100.0 * static_cast<double>(highest - start) / static_cast<double>(start);
        std::cout << "soak: largest growth of the anonymous memory after run 500: " << growth << " %\n";
        EXPECT_GT(start, 0) << "no RssAnon in /proc/PID/status";
        EXPECT_LE(growth, 5.0);
    }
}

} // namespace
