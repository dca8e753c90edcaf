// Info and error lines of the game, written to standard error and capturable in tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    static void info(const std::string& text);
    static void error(const std::string& text);

    /// Replaces the default standard-error sink; an empty sink restores it.
    static void setSink(Sink sink);
};

/// Collects every log line while it lives (and keeps standard error quiet); for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Log::Line>& lines() const { return lines_; }
    /// Number of lines whose text equals `text` exactly.
    int count(const std::string& text) const;
    /// True when some line contains `part`.
    bool contains(const std::string& part) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Log::Line> lines_;
};

} // namespace eng
