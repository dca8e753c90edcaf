#include "engine/app/ScriptInput.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace eng {

bool ScriptInput::takeLine(std::string& line) {
    // Only what arrived since the last look is searched, and taken lines are dropped in bulk, so
    // a long line read in many pieces costs its length, not its length squared.
    const auto nl = buffer_.find('\n', searched_);
    if (nl == std::string::npos) {
        searched_ = buffer_.size();
        return false;
    }
    line.assign(buffer_, taken_, nl - taken_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    taken_ = searched_ = nl + 1;
    if (taken_ == buffer_.size() || taken_ > buffer_.size() / 2) {
        buffer_.erase(0, taken_);
        searched_ -= taken_;
        taken_ = 0;
    }
    return true;
}

ScriptInput::Next ScriptInput::next(std::string& line, int timeoutMs) {
    for (;;) {
        if (takeLine(line)) return Next::Line;
        if (ended_) {
            if (taken_ == buffer_.size()) return Next::End;
            line.assign(buffer_, taken_, std::string::npos);
            buffer_.clear();
            taken_ = searched_ = 0;
            return Next::Line;
        }
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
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
