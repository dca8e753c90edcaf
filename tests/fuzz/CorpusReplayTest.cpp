// Every committed fuzzer input, run again through its target under the sanitizers of the suite:
// the seeds, and the inputs that once found a fault (fuzz/corpus/NAME).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

// The targets print by name in the test list.
inline void PrintTo(const FuzzTargets::Target& t, std::ostream* os) { *os << t.name; }

namespace {

class CorpusReplayTest : public ::testing::TestWithParam<FuzzTargets::Target> {};

TEST_P(CorpusReplayTest, EveryCommittedInputRunsCleanly) {
    const fs::path folder = fs::path(NUMZO_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        GetParam().run(bytes.data(), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "a target without seeds";
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplayTest, ::testing::ValuesIn(FuzzTargets::all()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
