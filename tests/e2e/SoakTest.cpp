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

/// How a run of each game is played to its end: the solved games are won; the balance game is
/// answered by reading its lever; puzzles are laid piece by piece; the road is left to the car,
/// which crashes at its first gate; the collect game is touched at random until its run is over;
/// bubbles are left after two seconds through the pause menu, as a child gives up.
class SoakPlayer {
public:
    SoakPlayer(GameSession& game, unsigned seed) : game_(game), player_(game), rng_(seed) {}

    static std::vector<PlayedGame> games() {
        std::vector<PlayedGame> all = LevelPlayer::games();
        all.push_back({"road game", "Card_YesNo_Plus", 1, "YesNo", 5, 0, 500, 5, 1, 100});
        all.push_back({"bubble game", "Card_Bubble_None", 2, "Bubble", 1, 0, 0, 3, 0, 100});
        all.push_back({"collect game", "Card_Collect_None", 4, "Collect", 6, 30, 60, 4, 0, 100});
        all.push_back({"puzzle game", "Card_PuzzleGame_None", 6, "PuzzleGame", 3, 15, 300, 7, 0, 50});
        all.push_back({"balance game", "Card_BigOrSmallGame_None", 7, "BigOrSmallGame", 5, 25, 500, 8, 0, 50});
        return all;
    }

    /// From the main menu into the level its card offers.
    void enter(const PlayedGame& g) {
        json menu = player_.waitForScene("MainMenu");
        level_ = LevelPlayer::nextLevel(menu, g);
        if (solved(g)) {
            now_ = player_.enterFromMenu(g, level_);
            return;
        }
        player_.openCard(g);
        const std::string button = "Level" + std::to_string(level_);
        player_.waitFor([&](const json& d) { return d.value("activeScene", "") == "Level" && LevelPlayer::activeIn(d, button); },
                        "the level map");
        game_.run("wait 0.8\ntap " + button);
        now_ = waitForRun(g);
    }

    /// Plays the run on the screen to its end, then starts the next one of the same game.
    void playAndGoOn(const PlayedGame& g, bool last) {
        const bool left = play(g);
        if (last) {
            if (left) game_.run("key back");
            game_.run("tap HomeButton");
            player_.waitFor([](const json& d) { return d.value("activeScene", "") == "MainMenu" && !findInDump(d, "LoadingCanvas"); },
                            "the main menu");
            return;
        }
        if (!left) {
            const json result = game_.dump();
            if (LevelPlayer::activeIn(result, "AllDoneBadge")) {
                // The last level offers no next one: through the menu, whose card then starts over.
                player_.home();
                enter(g);
                return;
            }
            const bool next = LevelPlayer::activeIn(result, "NewGameButton");
            game_.run(next ? "tap NewGameButton" : "tap AgainButton");
            if (next) level_ = std::min(level_ + 1, g.levels);
        }
        now_ = solved(g) ? waitForQuestion(g) : waitForRun(g);
    }

private:
    static bool solved(const PlayedGame& g) {
        const std::string s = g.scene;
        return s == "WarGame" || s == "MatchCountGame" || s == "EnglishNumbers";
    }

    json waitForQuestion(const PlayedGame& g) {
        const std::string shown = std::to_string(level_);
        return player_.waitFor(
            [&](const json& d) { return LevelPlayer::questionUp(g, d) && LevelPlayer::textOf(d, "LevelText") == shown; },
            std::string("level ") + shown + " of the " + g.name);
    }

    json waitForRun(const PlayedGame& g) {
        const std::string shown = std::to_string(level_);
        player_.waitFor(
            [&](const json& d) {
                return d.value("activeScene", "") == g.scene && !findInDump(d, "LoadingCanvas") &&
                       !LevelPlayer::activeIn(d, "GameCompletePanel") && LevelPlayer::textOf(d, "LevelText") == shown;
            },
            std::string("level ") + shown + " of the " + g.name);
        game_.run("wait 0.5");
        return game_.dump();
    }

    bool over() { return LevelPlayer::activeIn(game_.dump(), "GameCompletePanel"); }

    /// Plays to the result screen; true when the run was left through the pause menu instead.
    bool play(const PlayedGame& g) {
        const std::string s = g.scene;
        if (solved(g)) {
            player_.win(g, now_);
            return false;
        }
        if (s == "Bubble") {
            game_.run("wait 2\nkey back\nwait 0.3\ntap RestartButton");
            return true;
        }
        for (int step = 0; step < 300 && !over(); ++step) {
            if (s == "PuzzleGame") {
                const json d = game_.dump();
                const json* board = findInDump(d, "QuestionObjectParent");
                const int pieces = board ? static_cast<int>((*board)["children"].size()) : 0;
                for (int i = 0; i < pieces; ++i)
                    game_.run("drag AnwersObjectParent/" + std::to_string(i) + " QuestionObjectParent/" + std::to_string(i) +
                              "\nwait 0.3");
                game_.run("frames 30");
            } else if (s == "BigOrSmallGame") {
                game_.run("tap Options" + std::to_string(std::uniform_int_distribution<int>(0, 1)(rng_)) + "\nwait 1");
            } else if (s == "Collect") {
                const std::vector<std::string> items = flying(game_.dump());
                if (!items.empty())
                    game_.run("tap " + items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_)]);
                game_.run("frames 10");
            } else {
                game_.run("frames 120");
            }
        }
        if (!over()) throw std::runtime_error(std::string("the ") + g.name + " run did not end");
        game_.run("wait 2.5");
        return false;
    }

    static std::vector<std::string> flying(const json& d) {
        std::vector<std::string> out;
        std::function<void(const json&)> walk = [&](const json& o) {
            const std::string name = o.value("name", "");
            if (o.value("active", false) && name.rfind("Item_", 0) == 0) out.push_back(name);
            for (const json& c : o["children"]) walk(c);
        };
        for (const json& s : d["scenes"])
            for (const json& o : s["objects"]) walk(o);
        return out;
    }

    GameSession& game_;
    LevelPlayer player_;
    std::mt19937 rng_;
    json now_;
    int level_ = 1;
};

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
