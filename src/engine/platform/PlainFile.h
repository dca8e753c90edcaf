// Files opened only when they are plain files: a pipe, a device or a folder in a file's place
// is refused at once instead of blocking the start, and files the game writes are made fresh,
// never through a symbolic link left in their place.
#pragma once
#include <cstddef>
#include <string>

namespace eng {

class PlainFile {
public:
    enum class Read { Ok, Missing, NotAFile, Unreadable, TooLarge };

    /// The whole of `path` into `bytes` when it is a regular file of at most `maxBytes`. Opened
    /// without blocking, and checked on the open file, so nothing swapped in between is read.
    static Read read(const std::string& path, std::string& bytes, std::size_t maxBytes);
    /// What `read` said, in a few words for a log line.
    static const char* describe(Read result);

    /// True when `path` is a regular file or a link to one; looked at, not opened.
    static bool isFile(const std::string& path);
    /// True when `path` itself is a regular file (a link to one is not).
    static bool isFileNotLink(const std::string& path);
    /// True when something is at `path`, a dangling link included.
    static bool present(const std::string& path);

    /// A new file at `path` for writing, or -1 (errno set): whatever was there (a file, a link,
    /// a pipe) is removed first, and the new one is created exclusively without following links.
    static int createFresh(const std::string& path);
};

} // namespace eng
