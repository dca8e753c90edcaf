// Analytics: one JSON line per event in the data folder; a failed write is logged and nothing else.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Analytics.h"
#include "storage/TempDataDir.h"

using namespace eng;

namespace {

// Logs events through Analytics and reads analytics.jsonl back from the data folder to check its
// lines, its failure messages and the events kept in memory. A TempDataDir comes first in each
// test, because Analytics is given no path and writes to the current data folder, which Paths can
// change between two events. linesOf splits with getline, so the newline after the last event adds
// no empty line and the line count equals the event count.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(AnalyticsTest, EachEventAppendsOneLineWithUtcTimeAndName) {
    TempDataDir dir;
    TempDataDir::write(dir.data() + "/analytics.jsonl", "{\"time\": \"2026-01-01T00:00:00Z\", \"name\": \"earlier\"}\n");
    Analytics analytics;
    analytics.setClock([] { return std::int64_t{1797987723}; });
    analytics.logEvent("OperationType_Plus");
    // The quotes must be escaped in the file, or the parse below would throw.
    analytics.logEvent("Level_\"3\"");
    analytics.setClock([] { return std::int64_t{0}; });
    analytics.logEvent("GameType_War");

    auto lines = linesOf(TempDataDir::read(dir.data() + "/analytics.jsonl"));
    ASSERT_EQ(lines.size(), 4u) << "appended, earlier lines kept";
    EXPECT_EQ(lines[1], R"({"time": "2026-12-23T01:02:03Z", "name": "OperationType_Plus"})");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "Level_\"3\"");
    EXPECT_EQ(lines[3], R"({"time": "1970-01-01T00:00:00Z", "name": "GameType_War"})");
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"OperationType_Plus", "Level_\"3\"", "GameType_War"}));

    // Without setClock the real time is used. This second instance appends to the same file, so
    // its event is the last line.
    Analytics wallClock;
    wallClock.logEvent("now");
    std::string time = nlohmann::json::parse(linesOf(TempDataDir::read(dir.data() + "/analytics.jsonl")).back())["time"];
    EXPECT_TRUE(std::regex_match(time, std::regex(R"(20\d\d-[01]\d-[0-3]\dT[0-2]\d:[0-5]\d:[0-6]\dZ)"))) << time;
}

TEST(AnalyticsTest, FailedWritesLogOneLineUntilAWriteWorksAgainAndNeverThrow) {
    TempDataDir dir;
    TempDataDir::write(dir.data() + "/blocked", "a file, not a folder");
    // A plain file in the place of the folder makes opening the log below it fail.
    Paths::setDataDir(dir.data() + "/blocked");
    LogCapture log;
    Analytics analytics;
    for (const char* event : {"Level_1", "Level_2", "Level_3"}) EXPECT_NO_THROW(analytics.logEvent(event));
    auto about = [&] {
        int n = 0;
        for (const auto& l : log.lines())
            if (l.text.find("analytics.jsonl") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(about(), 1) << "a repeated failure is told once";
    // Events whose write failed are still kept in memory.
    EXPECT_EQ(analytics.events().size(), 3u);

    // The good write ends the run of failures, so the next one is logged again and the count goes
    // from 1 to 2.
    Paths::setDataDir(dir.data());
    analytics.logEvent("Level_4");
    Paths::setDataDir(dir.data() + "/blocked");
    analytics.logEvent("Level_5");
    EXPECT_EQ(about(), 2) << "a new failure after a good write is told again";
}

TEST(AnalyticsTest, TheEventsKeptInMemoryAreTheLatestOnes) {
    TempDataDir dir;
    Analytics analytics;
    // 250 events over the limit push the oldest 250 out of memory, which leaves "e251" at the
    // front.
    const int logged = Analytics::kKeptEvents + 250;
    // Names made in two steps: GCC 12 at -O3 sees a false overlap in "e" + std::to_string(i).
    auto name = [](int i) {
        std::string n = std::to_string(i);
        n.insert(0, 1, 'e');
        return n;
    };
    for (int i = 1; i <= logged; ++i) analytics.logEvent(name(i));
    ASSERT_EQ(analytics.events().size(), static_cast<std::size_t>(Analytics::kKeptEvents));
    EXPECT_EQ(analytics.events().back(), name(logged));
    EXPECT_EQ(analytics.events().front(), "e251");
    EXPECT_EQ(linesOf(TempDataDir::read(dir.data() + "/analytics.jsonl")).size(), static_cast<std::size_t>(logged))
        << "the file keeps every event";
}

} // namespace
