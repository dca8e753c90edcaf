// Whole-process start-up: launch the game binary and stop after its first presented frame; also
// with another program holding the database locked, which the first frame must not wait for.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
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
void BM_StartupToFirstFrameWindow(benchmark::State& s) { runOnce(s, ""); }
void BM_StartupToFirstFrameHeadless(benchmark::State& s) { runOnce(s, "--headless"); }
BENCHMARK(BM_StartupToFirstFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToFirstFrameLockedDatabase)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
