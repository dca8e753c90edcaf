#include "engine/platform/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

namespace eng {

Analytics::Analytics() {
    clock_ = [] {
        using namespace std::chrono;
        return static_cast<std::int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    };
}

std::string Analytics::isoTime(std::int64_t secondsSinceEpoch) {
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}

void Analytics::logEvent(const std::string& name) {
    events_.push_back(name);
    try {
        // Written by hand to keep "time" first; dump() escapes the strings.
        const std::string line = "{\"time\": " + nlohmann::json(isoTime(clock_())).dump() +
                                 ", \"name\": " + nlohmann::json(name).dump() + "}";
        const std::string file = Paths::data("analytics.jsonl");
        std::ofstream out(file, std::ios::binary | std::ios::app);
        if (out) out << line << '\n';
        out.close();
        if (!out) Log::error("Cannot write analytics event " + name + " to " + file);
    } catch (const std::exception& e) {
        // An event name that is not UTF-8 makes dump() throw; the game goes on regardless.
        Log::error("Cannot write analytics event " + name + ": " + e.what());
    }
}

} // namespace eng
