/*
 * Passes each info or error line to one shared sink, or to standard error while that sink is
 * empty. LogCapture works by installing itself as the sink for as long as it lives.
 */
#include "engine/Log.h"

#include <cstdio>

namespace eng {
namespace {
Log::Sink& sink() {
    // Made on first use, so a line logged during static initialisation already finds it.
    static Log::Sink s;
    return s;
}
void emit(Log::Level level, const std::string& text) {
    Log::Line line{level, text};
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s %s\n", level == Log::Level::Error ? "[error]" : "[info]", text.c_str());
}
} // namespace

void Log::info(const std::string& text) { emit(Level::Info, text); }
void Log::error(const std::string& text) { emit(Level::Error, text); }
void Log::setSink(Sink s) { sink() = std::move(s); }

LogCapture::LogCapture() {
    Log::setSink([this](const Log::Line& line) { lines_.push_back(line); });
}
// Goes back to standard error, not to a sink set earlier.
LogCapture::~LogCapture() { Log::setSink({}); }

int LogCapture::count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text == text) ++n;
    return n;
}

bool LogCapture::contains(const std::string& part) const {
    for (const auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

} // namespace eng
