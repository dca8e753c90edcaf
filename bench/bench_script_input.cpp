// Cost of one long script line arriving on standard input in pipe-sized pieces: it grows with
// the line's length, not with its square.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>
#include <thread>

#include "engine/app/ScriptInput.h"

namespace {

void BM_OneLongLine(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)) << 20, 'x');
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::thread writer([&] {
            for (std::size_t done = 0; done < text.size();) {
                const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            ::write(fds[1], "\n", 1);
            ::close(fds[1]);
        });
        eng::ScriptInput input(fds[0]);
        std::string line;
        input.next(line, -1);
        writer.join();
        ::close(fds[0]);
        benchmark::DoNotOptimize(line.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) << 20);
}
BENCHMARK(BM_OneLongLine)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace
