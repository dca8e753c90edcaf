// Reading and creating files with the checks that keep a pipe or a link from taking over.
#include "engine/platform/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

PlainFile::Read PlainFile::read(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Read::Missing : Read::Unreadable;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Read::NotAFile;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return Read::TooLarge;
    }
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            bytes.clear();
            return Read::Unreadable;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > maxBytes) {
            ::close(fd);
            bytes.clear();
            return Read::TooLarge;
        }
    }
    ::close(fd);
    return Read::Ok;
}

const char* PlainFile::describe(Read result) {
    switch (result) {
    case Read::Ok: return "read";
    case Read::Missing: return "not found";
    case Read::NotAFile: return "not a file";
    case Read::Unreadable: return "cannot be read";
    case Read::TooLarge: return "too large";
    }
    return "cannot be read";
}

bool PlainFile::isFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PlainFile::isFileNotLink(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PlainFile::present(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

int PlainFile::createFresh(const std::string& path) {
    // unlink takes a link or a pipe away without touching what a link points to.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
}

} // namespace eng
