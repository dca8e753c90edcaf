// Appending analytics events to their file, one write per line, and the latest names in memory.
#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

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
    if (events_.size() > static_cast<std::size_t>(kKeptEvents)) events_.erase(events_.begin());
    const std::string file = Paths::data("analytics.jsonl");
    std::string line;
    try {
        // Written by hand to keep "time" first; dump() escapes the strings.
        line = "{\"time\": " + nlohmann::json(isoTime(clock_())).dump() + ", \"name\": " + nlohmann::json(name).dump() +
               "}\n";
    } catch (const std::exception& e) {
        // An event name that is not UTF-8 makes dump() throw; the game goes on regardless.
        Log::error("Cannot write analytics event " + name + ": " + e.what());
        return;
    }
    const std::string problem = append(file, line);
    if (problem.empty()) {
        failing_ = false;
        return;
    }
    // Three events per level entry: one line for a run of failures, not three per entry.
    if (!failing_) Log::error("Cannot write analytics events to " + file + ": " + problem);
    failing_ = true;
}

std::string Analytics::append(const std::string& file, const std::string& line) {
    // Never blocks: a pipe in the file's place is refused, not waited on; nor is a link there
    // written through to a file elsewhere.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "it is not a file";
    }
    // One write per event, so a kill never leaves half a line.
    const ssize_t n = ::write(fd, line.data(), line.size());
    const int error = errno;
    ::close(fd);
    if (n == static_cast<ssize_t>(line.size())) return "";
    return n < 0 ? std::strerror(error) : "the disk took only part of the line";
}

} // namespace eng
