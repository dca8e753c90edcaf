// Script lines from a file descriptor (standard input), whole lines only: everything that has
// arrived is split into lines, so two lines in one write are two lines at once.
#pragma once
#include <cstddef>
#include <string>

namespace eng {

class ScriptInput {
public:
    enum class Next { Line, Nothing, End };

    explicit ScriptInput(int fd) : fd_(fd) {}

    /// The next whole line (without its newline) when one has arrived or arrives within
    /// `timeoutMs` (-1: wait as long as it takes; 0: only what is there now). At the end of the
    /// input a last line without a newline still counts; then End.
    Next next(std::string& line, int timeoutMs);

private:
    bool takeLine(std::string& line);
    int fd_;
    std::string buffer_;
    /// Where the untaken text starts, and how far it was searched for a newline.
    std::size_t taken_ = 0, searched_ = 0;
    bool ended_ = false;
};

} // namespace eng
