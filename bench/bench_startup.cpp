// Whole-process start-up: launch the game binary and stop after its first presented frame; also
// with another program holding the database locked, which the first frame must not wait for, and
// with a damaged file of 10,000 level rows that the start repairs first.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {
void runOnce(benchmark::State& state, const std::string& mode) {
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / "numzo-bench-startup";
    fs::create_directories(data);
    // Windowed mode over SDL's dummy video driver still draws and presents the frame.
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" NUMZO_BENCH_BINARY "' " + mode +
                      " --frames 1 --mute --data-dir '" + data.string() + "' > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not start");
    fs::remove_all(data);
}
void BM_StartupToFirstFrameLockedDatabase(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / "numzo-bench-startup-locked";
    fs::create_directories(data);
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" NUMZO_BENCH_BINARY
                      "' --headless --frames 1 --mute --data-dir '" + data.string() + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not start");
    sqlite3* other = nullptr;
    sqlite3_open((data / "Numzo.db").c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not start");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    fs::remove_all(data);
}
/// A player's file of 10,000 level rows on 1 KB pages, then damaged: cut to two thirds, or with
/// every seventh page turned to noise. `endless` makes its row id counter say 9 billion, so the
/// salvage has no end to go by and probes as far as it may.
std::string damagedFile(const std::filesystem::path& at, bool cut, bool endless) {
    sqlite3* db = nullptr;
    sqlite3_open(at.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA page_size = 1024;"
                 "CREATE TABLE UserInfo (Id integer primary key autoincrement not null, Gold integer,"
                 " TotalScore integer, UserName text, SoundVolume float, MusicVolume float, AppRank integer);"
                 "INSERT INTO UserInfo (Gold, TotalScore, UserName, SoundVolume, MusicVolume, AppRank)"
                 " VALUES (345, 6000, '', 0, 0, 0);"
                 "CREATE TABLE GameLevel (Id integer primary key autoincrement not null, OperationTypeId integer,"
                 " GameTypeId integer, StarCount integer, Level integer, BestScore integer);"
                 "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 10000)"
                 " INSERT INTO GameLevel (OperationTypeId, GameTypeId, StarCount, Level, BestScore)"
                 " SELECT 1 + (x - 1) / 100 % 5, 1, 3, 1 + (x - 1) % 100, 500 FROM n;",
                 nullptr, nullptr, nullptr);
    if (endless) sqlite3_exec(db, "UPDATE sqlite_sequence SET seq = 9000000000", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::ifstream in(at, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (cut) return bytes.substr(0, bytes.size() * 2 / 3 + 77);
    for (std::size_t page = 20; (page + 1) * 1024 <= bytes.size(); page += 7)
        for (std::size_t i = page * 1024; i < (page + 1) * 1024; ++i) bytes[i] = static_cast<char>(i * 7919);
    return bytes;
}

void runDamaged(benchmark::State& state, bool cut, bool endless) {
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / "numzo-bench-startup-damaged";
    fs::remove_all(data);
    fs::create_directories(data);
    const std::string bytes = damagedFile(data / "made.db", cut, endless);
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" NUMZO_BENCH_BINARY
                      "' --headless --frames 1 --mute --data-dir '" + data.string() + "' > /dev/null 2>&1";
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& e : fs::directory_iterator(data)) fs::remove(e.path());
        std::ofstream(data / "Numzo.db", std::ios::binary) << bytes;
        state.ResumeTiming();
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game did not start");
    }
    fs::remove_all(data);
}
void BM_StartupToFirstFrameCutDatabase(benchmark::State& s) { runDamaged(s, true, false); }
void BM_StartupToFirstFrameNoisyDatabase(benchmark::State& s) { runDamaged(s, false, false); }
void BM_StartupToFirstFrameCutDatabaseWithoutEnd(benchmark::State& s) { runDamaged(s, true, true); }
void BM_StartupToFirstFrameWindow(benchmark::State& s) { runOnce(s, ""); }
void BM_StartupToFirstFrameHeadless(benchmark::State& s) { runOnce(s, "--headless"); }
BENCHMARK(BM_StartupToFirstFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToFirstFrameLockedDatabase)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToFirstFrameCutDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupToFirstFrameNoisyDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupToFirstFrameCutDatabaseWithoutEnd)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
