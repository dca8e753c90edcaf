// Analytics event logger: one JSON line per event appended to "analytics.jsonl" in the data folder.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Analytics {
public:
    Analytics();

    /// Appends {"time": "<UTC, ISO 8601>", "name": "<name>"} as one line. A failed write logs
    /// one line (once until a write works again) and changes nothing else; it never throws.
    void logEvent(const std::string& name);
    /// The latest kKeptEvents event names of this run, in order (written to the file or not).
    const std::vector<std::string>& events() const { return events_; }

    /// Replaces the wall clock (seconds since 1970-01-01 UTC); for tests.
    void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
    /// "2026-12-23T01:02:03Z" for a time in seconds since 1970-01-01 UTC.
    static std::string isoTime(std::int64_t secondsSinceEpoch);

    /// How many event names events() keeps; a long run does not grow without end.
    static constexpr int kKeptEvents = 1000;

private:
    /// Appends `line` to `file`; what went wrong, or "".
    static std::string append(const std::string& file, const std::string& line);

    std::vector<std::string> events_;
    bool failing_ = false;
    std::function<std::int64_t()> clock_;
};

} // namespace eng
