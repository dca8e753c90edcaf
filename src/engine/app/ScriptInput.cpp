/*
 * Splits the bytes of a file descriptor into lines, handing out buffered lines first and polling
 * for more input only when no whole line is left.
 */
#include "engine/app/ScriptInput.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace eng {

bool ScriptInput::takeLine(std::string& line) {
    const auto nl = buffer_.find('\n');
    if (nl == std::string::npos) return false;
    line = buffer_.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Whatever follows the newline stays buffered for the next call.
    buffer_.erase(0, nl + 1);
    return true;
}

ScriptInput::Next ScriptInput::next(std::string& line, int timeoutMs) {
    for (;;) {
        if (takeLine(line)) return Next::Line;
        if (ended_) {
            if (buffer_.empty()) return Next::End;
            line.swap(buffer_);
            buffer_.clear();
            return Next::Line;
        }
        pollfd p{fd_, POLLIN, 0};
        // The end of the input also makes poll return, and the read below then gives 0.
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        // A timeout keeps a half-arrived line in buffer_.
        if (ready <= 0) return Next::Nothing;
        char chunk[4096];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0)
            ended_ = true;
        else
            buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

} // namespace eng
