// Progress that survives a kill at any moment: the game binary wins levels in a loop and is
// ended with SIGKILL again and again, most often while the result is being written. After every
// kill the game starts again on the same folder, and the file must be healthy and hold either
// the state before the interrupted run or the state after it (its result with its run and its
// answers recorded for the parents' view), never half of one; the
// preferences and the analytics lines must still parse. A third of the kills land at an exact
// call of the result's write (a library preloaded into the game ends it there), since a kill
// from outside mostly comes after a sub-millisecond transaction. Some starts find the file damaged
// (a page of a table the game does not use spoiled) and are killed at a call of its repair, which
// must carry the state over whole all the same. NUMZO_KILLS sets the number of kills (30 here;
// tools/kill_test.sh runs the long form).
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <tuple>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/LevelPlayer.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// What the file holds that a run can change.
struct Stored {
    long long gold = 0, score = 0;
    /// (game, operation, level) to (stars, best score).
    std::map<std::tuple<int, int, int>, std::pair<long long, long long>> levels;
    /// Rows of the parents' record: runs and answers.
    long long runs = 0, answers = 0;
    bool operator==(const Stored&) const = default;

    std::string text() const {
        std::ostringstream out;
        out << "gold " << gold << ", score " << score << ", " << levels.size() << " level rows, " << runs
            << " runs and " << answers << " answers recorded";
        return out.str();
    }
};

/// Rows of `table`, 0 when the file has no such table yet.
long long rowsOf(RawDatabase& db, const std::string& table) {
    if (db.number("SELECT count(*) FROM sqlite_schema WHERE name = ?", {table}) == 0) return 0;
    return db.number("SELECT count(*) FROM " + table);
}

/// Reads the file as it is, or says why it cannot be read as a healthy database.
Stored readStored(const std::string& file, std::string& problem) {
    Stored s;
    try {
        RawDatabase db(file);
        const auto verdict = db.rows("PRAGMA integrity_check");
        if (verdict != std::vector<std::vector<std::string>>{{"ok"}}) {
            problem = "integrity check: " + (verdict.empty() || verdict[0].empty() ? "?" : verdict[0][0]);
            return s;
        }
        s.gold = db.number("SELECT Gold FROM UserInfo ORDER BY rowid LIMIT 1");
        s.score = db.number("SELECT TotalScore FROM UserInfo ORDER BY rowid LIMIT 1");
        for (const auto& r : db.rows("SELECT GameTypeId, OperationTypeId, Level, StarCount, BestScore FROM GameLevel"))
            s.levels[{std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2])}] = {std::stoll(r[3]), std::stoll(r[4])};
        s.runs = rowsOf(db, "RunLog");
        s.answers = rowsOf(db, "AnswerLog");
    } catch (const std::exception& e) {
        problem = e.what();
    }
    return s;
}

/// The state after a run of `g` won without a mistake on `level`: its result, its run row and
/// its answers.
Stored afterWin(Stored s, const PlayedGame& g, int level) {
    s.runs += 1;
    s.answers += g.answers;
    s.gold += g.coin;
    s.score += g.score;
    auto& row = s.levels[{g.gameTypeId, g.operationTypeId, level}];
    row = {std::max(row.first, 3LL), std::max<long long>(row.second, g.score)};
    return s;
}

/// What is wrong with the preferences and analytics files, or "".
std::string dataFileProblem(const std::string& data) {
    if (fs::exists(data + "/prefs.json") && !nlohmann::json::parse(readFile(data + "/prefs.json"), nullptr, false).is_object())
        return "prefs.json does not parse";
    std::istringstream lines(readFile(data + "/analytics.jsonl"));
    for (std::string line; std::getline(lines, line);)
        if (nlohmann::json::parse(line, nullptr, false).is_discarded()) return "an analytics line does not parse: " + line;
    return "";
}

enum class Moment { AtACall, AtTheWrite, AroundTheResult, DuringTheRun, DuringTheStart, InTheOptions, InTheRepair };
constexpr int kMoments = 7;
const char* const kMomentNames[kMoments] = {"at a call of the write", "as the journal appears", "around the result",
                                            "during the run",         "during the start",       "in the options",
                                            "in the repair"};

/// The kills lean on the moment the result is written.
Moment drawMoment(std::mt19937& rng) {
    const int d = std::uniform_int_distribution<int>(0, 99)(rng);
    if (d < 30) return Moment::AtACall;
    if (d < 50) return Moment::AtTheWrite;
    if (d < 65) return Moment::AroundTheResult;
    if (d < 80) return Moment::DuringTheRun;
    if (d < 87) return Moment::DuringTheStart;
    if (d < 93) return Moment::InTheOptions;
    return Moment::InTheRepair;
}

/// Spoils the first page of a table the game does not read, so the next start finds the file
/// damaged and repairs it while every row of the game's own tables can still be read.
void spoilAPage(const std::string& file) {
    long long page = 0, size = 0;
    try {
        RawDatabase db(file);
        db.exec("CREATE TABLE IF NOT EXISTS Scrap (x); INSERT INTO Scrap VALUES (randomblob(100))");
        page = db.number("SELECT rootpage FROM sqlite_schema WHERE name = 'Scrap'");
        size = db.number("PRAGMA page_size");
    } catch (const std::exception&) {
        return; // still damaged: the repair before was ended on its way
    }
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp((page - 1) * size);
    out.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
}

struct Figures {
    int kills = 0, before = 0, after = 0, hotJournals = 0;
    /// Kills the preloaded library made at the call it was given (the write had fewer calls otherwise).
    int atTheCall = 0;
    int moments[kMoments] = {};
    std::vector<std::string> failures;

    void add(const Figures& f) {
        kills += f.kills;
        before += f.before;
        after += f.after;
        hotJournals += f.hotJournals;
        atTheCall += f.atTheCall;
        for (int i = 0; i < kMoments; ++i) moments[i] += f.moments[i];
        failures.insert(failures.end(), f.failures.begin(), f.failures.end());
    }
};

/// Watches the data folder for the journal the next write makes.
class JournalWatch {
public:
    explicit JournalWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
    }
    ~JournalWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    /// Waits up to `ms` for the journal to appear; false when it did not.
    bool wait(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (fd_ >= 0 && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0) continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; n > 0 && at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len && std::string(e->name) == "Numzo.db-journal") return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return false;
    }

private:
    int fd_;
};

/// The war game's operation that still has levels to win, and its next level (0 when all done).
std::pair<PlayedGame, int> nextWarLevel(const Stored& s) {
    const struct {
        const char* card;
        int op;
    } ops[] = {{"Card_WarGame_Plus", 1}, {"Card_WarGame_Minus", 2}, {"Card_WarGame_Multiply", 3},
               {"Card_WarGame_DividedBy", 4}, {"Card_WarGame_Mixed", 5}};
    for (const auto& o : ops) {
        int highest = 0;
        for (const auto& [key, value] : s.levels)
            if (std::get<0>(key) == 1 && std::get<1>(key) == o.op) highest = std::max(highest, std::get<2>(key));
        if (highest < 100) {
            PlayedGame g = LevelPlayer::warPlus();
            g.card = o.card;
            g.operationTypeId = o.op;
            return {g, highest + 1};
        }
    }
    return {LevelPlayer::warPlus(), 0};
}

/// The calls a result's write makes on the database and its journal (23 here): the kill at a call
/// picks one of them (a number past the last leaves the kill to the end of the frames).
constexpr int kCallsOfAWrite = 24;
/// The calls from the start to the end of a repair (about 16, some more when the file holds many
/// rows); past them the start goes on to the menu and is killed there.
constexpr int kCallsOfARepair = 24;

/// One data folder, killed `kills` times.
Figures killLoop(int worker, int kills) {
    Figures f;
    std::mt19937 rng(static_cast<unsigned>(std::random_device{}()) ^ static_cast<unsigned>(worker * 7919));
    const std::string data = freshTempDir("kill");
    const std::string file = data + "/Numzo.db";
    std::optional<Stored> known;
    std::optional<Stored> interrupted; // the state an interrupted run would have left
    int repairs = 0;
    auto fail = [&](const std::string& what, const std::string& errors) {
        f.failures.push_back("worker " + std::to_string(worker) + ", kill " + std::to_string(f.kills) + ": " + what +
                             "\n--- game stderr ---\n" + errors);
    };
    while (f.failures.empty()) {
        const bool hot = fs::exists(file + "-journal") && fs::file_size(file + "-journal") > 0;
        const bool last = f.kills == kills;
        // The first two repairs of each folder come as soon as a lost level row would show.
        const Moment moment = repairs < 2 && known && !known->levels.empty() ? Moment::InTheRepair : drawMoment(rng);
        const bool repair = !last && moment == Moment::InTheRepair && known;
        if (repair) spoilAPage(file);
        GameSession::Launch launch;
        if (moment == Moment::AtACall || repair)
            launch.environment = {"LD_PRELOAD=" NUMZO_KILL_AT_CALL_LIBRARY,
                                  // The library comes before the sanitizer's runtime.
                                  "ASAN_OPTIONS=verify_asan_link_order=0",
                                  "NUMZO_KILL_AT_CALL=" +
                                      std::to_string(std::uniform_int_distribution<int>(
                                          1, repair ? kCallsOfARepair : kCallsOfAWrite)(rng))};
        if (repair) launch.environment.push_back("NUMZO_KILL_AT_CALL_FROM_START=1");
        GameSession game(data, static_cast<unsigned>(rng() % 100000), {}, launch);
        LevelPlayer player(game);
        try {
            if (repair) {
                ++repairs;
                // Ended inside the repair, or past it on the way to the menu: the next start tells.
                try {
                    player.waitForScene("MainMenu");
                } catch (const std::exception&) {
                    ++f.atTheCall;
                }
                game.kill();
                ++f.kills;
                ++f.moments[static_cast<int>(moment)];
                continue;
            }
            if (!last && moment == Moment::DuringTheStart) {
                std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300000)(rng)));
                game.kill();
                ++f.kills;
                ++f.moments[static_cast<int>(moment)];
                continue;
            }
            player.waitForScene("MainMenu");
            std::string problem;
            const Stored now = readStored(file, problem);
            if (problem.empty()) problem = dataFileProblem(data);
            if (!problem.empty()) return fail(problem, game.errors()), f;
            if (known) {
                if (now == *known) {
                    ++f.before;
                } else if (interrupted && now == *interrupted) {
                    ++f.after;
                } else {
                    return fail("the file holds " + now.text() + ", neither the state before the run (" + known->text() +
                                    ") nor after it (" + (interrupted ? interrupted->text() : "none") + ")",
                                game.errors()),
                           f;
                }
                if (hot) ++f.hotJournals;
            }
            // Runs and answers are written with their result or not at all: one run per level
            // won, each with the answers of a win, and none without its level.
            const long long perWin = LevelPlayer::warPlus().answers;
            if (now.answers != now.runs * perWin || now.runs != static_cast<long long>(now.levels.size()))
                return fail("the record does not match the results: " + now.text(), game.errors()), f;
            known = now;
            interrupted.reset();
            if (last) {
                if (game.close() != 0) fail("the last start did not end cleanly", game.errors());
                break;
            }

            if (moment == Moment::InTheOptions) {
                game.run("tap SettingsButton");
                game.run("wait 0.3");
                game.run("drag SliderChangeMusicLevel " + std::to_string(std::uniform_int_distribution<int>(200, 900)(rng)) +
                         " 1000");
                std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
            } else {
                auto [g, level] = nextWarLevel(now);
                if (level == 0) {
                    fail("every war level is won; nothing left to play", "");
                    break;
                }
                json d = player.enterFromMenu(g, level);
                interrupted = afterWin(now, g, level);
                const int stopAfter = moment == Moment::DuringTheRun
                                          ? std::uniform_int_distribution<int>(0, g.answers - 1)(rng)
                                          : g.answers - 1;
                for (int k = 1; k <= stopAfter; ++k) d = player.answerRight(g, d, k);
                JournalWatch watch(data);
                // The moment after the answer before must be over, or the tap would not count and
                // nothing would be written below.
                d = player.waitForTaps(g, d);
                if (moment == Moment::AtACall) {
                    // From here the library counts the calls of the write; the game ends at the chosen one.
                    ::kill(game.pid(), SIGUSR1);
                    bool ended = false;
                    try {
                        player.tapRight(g, d);
                        game.run("frames 300");
                        game.dump();
                    } catch (const std::exception&) {
                        // The game ended where it was told to; the next start tells what it left.
                        ended = true;
                    }
                    game.kill();
                    if (ended) ++f.atTheCall;
                    ++f.kills;
                    ++f.moments[static_cast<int>(moment)];
                    continue;
                }
                player.tapRight(g, d);
                // Frames run only as the script asks: these carry the run to its result and past.
                game.run("frames 300");
                if (moment == Moment::AtTheWrite) {
                    // The transaction lasts well under a millisecond: half the kills go at once.
                    watch.wait(5000);
                    const int delay = std::uniform_int_distribution<int>(-400, 400)(rng);
                    if (delay > 0) std::this_thread::sleep_for(std::chrono::microseconds(delay));
                } else {
                    const int most = moment == Moment::AroundTheResult ? 150000 : 40000;
                    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, most)(rng)));
                }
            }
        } catch (const std::exception& e) {
            return fail(e.what(), game.errors()), f;
        }
        game.kill();
        ++f.kills;
        ++f.moments[static_cast<int>(moment)];
    }
    fs::remove_all(data);
    return f;
}

TEST(KillTest, AKillAtAnyMomentLeavesTheStateBeforeOrAfterTheRun) {
    const char* asked = std::getenv("NUMZO_KILLS");
    const int kills = asked && *asked ? std::max(1, std::atoi(asked)) : 30;
    // Each worker plays on a folder of its own; the long form may run more side by side.
    const char* side = std::getenv("NUMZO_KILL_WORKERS");
    const int workers = std::clamp(side && *side ? std::atoi(side) : 3, 1, kills);
    std::vector<Figures> results(static_cast<std::size_t>(workers));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&results, w, workers, kills] {
            results[static_cast<std::size_t>(w)] = killLoop(w, kills / workers + (w < kills % workers ? 1 : 0));
        });
    for (auto& t : threads) t.join();
    Figures total;
    for (const Figures& r : results) total.add(r);

    std::cout << "kill test: " << total.kills << " kills (";
    for (int i = 0; i < kMoments; ++i) std::cout << (i ? ", " : "") << total.moments[i] << " " << kMomentNames[i];
    std::cout << "; " << total.atTheCall << " of them inside the write or the repair); after a kill the file held the state before the run "
              << total.before << " times and after it " << total.after << " times; " << total.hotJournals
              << " starts rolled a journal back\n";
    for (const std::string& failure : total.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(total.kills, kills);
    // A loop whose runs never reach their result would pass without proving anything.
    if (kills >= 10) {
        EXPECT_GT(total.after, 0) << "no kill came after a result was written";
    }
}

} // namespace
