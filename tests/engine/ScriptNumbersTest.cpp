// The numbers of script lines: whole decimal frame counts and plain decimal seconds within a day,
// comments after a command, and a clear "line N:" message for anything else.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backends/HeadlessBackend.h"
#include "engine/render/Renderer.h"

namespace {

// Runs script lines through an AutomationDriver and counts how often it calls for a frame. A line
// paired with a count must succeed and run just that many; one paired with -1 must be refused with
// a message and run none. Each line gets its own engine, backend and driver, so nothing carries
// over.
struct NumberCase {
    const char* line;
    /// Frames the line runs, or -1 when it must be refused.
    long long frames;
};

// GoogleTest finds this by the argument's type, so it must stay in that type's namespace; failures
// then show the script line.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.line; }

class ScriptNumbersTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ScriptNumbersTest, RunsExactlyWhatTheLineSaysOrRefusesIt) {
    eng::Engine engine;
    eng::HeadlessBackend backend(1080, 1920);
    long long ran = 0;
    std::ostringstream out;
    eng::AutomationDriver driver(
        engine, backend,
        [&] {
            // Only counts; the engine is not stepped. Returning true tells the driver that the
            // frame went through.
            ++ran;
            return true;
        },
        out);
    const NumberCase& c = GetParam();
    const bool ok = driver.execute(c.line, 7);
    if (c.frames < 0) {
        EXPECT_FALSE(ok);
        // rfind() with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(driver.error().rfind("line 7: ", 0), 0u) << driver.error();
        // A line must be judged before its first frame, not halfway through.
        EXPECT_EQ(ran, 0);
    } else {
        EXPECT_TRUE(ok) << driver.error();
        EXPECT_EQ(ran, c.frames);
    }
}

// Waits count 60 frames a second: 0.5 s is 30 and 2 s is 120. A # starts a comment only after a
// space or tab, so "frames 3#" is refused. A day has 86400 seconds, so "wait 100000" is too long.
// Tests are named by index, since names cannot hold the lines' spaces and signs.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptNumbersTest,
                         ::testing::Values(NumberCase{"frames 3", 3}, NumberCase{"frames 0", 0},
                                           NumberCase{"frames 2 # two more", 2}, NumberCase{"frames 2\t#x", 2},
                                           NumberCase{"wait 0.5", 30}, NumberCase{"wait 2", 120},
                                           NumberCase{"tap-at 540 960 # the middle", 2},
                                           NumberCase{"frames 1.5", -1}, NumberCase{"frames 0x10", -1},
                                           NumberCase{"frames 2147483647", -1}, NumberCase{"frames 1e30", -1},
                                           NumberCase{"frames -1", -1}, NumberCase{"frames +3", -1},
                                           NumberCase{"frames 3#", -1}, NumberCase{"wait 4e7", -1},
                                           NumberCase{"wait 100000", -1}, NumberCase{"wait inf", -1},
                                           NumberCase{"wait nan", -1}, NumberCase{"wait 0x1p3", -1},
                                           NumberCase{"wait -0.5", -1}, NumberCase{"tap-at 1e30 5", -1},
                                           NumberCase{"tap-at 5 nan", -1}),
                         [](const auto& info) { return "Line" + std::to_string(info.index); });

} // namespace
