// Preloaded into the game by the kill test. After SIGUSR1 it counts the calls that change the
// database file or its journal (open, write, sync, truncate, link, rename, unlink) and ends the process
// with SIGKILL in place of the call that NUMZO_KILL_AT_CALL names, so a kill lands at an exact
// point of a transaction, which a kill from outside, however quick, rarely hits. With
// NUMZO_KILL_AT_CALL_FROM_START set it counts from the start instead (a repair of the file
// happens before anything could send the signal).
// Built without sanitizers: it runs before their runtime in the game's library order.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool> armed{false};
std::atomic<long> counted{0};
long target = 0;

void arm(int) {
    counted = 0;
    armed = true;
}

__attribute__((constructor)) void setUp() {
    if (const char* at = std::getenv("NUMZO_KILL_AT_CALL")) target = std::atol(at);
    if (target <= 0) return;
    if (std::getenv("NUMZO_KILL_AT_CALL_FROM_START")) armed = true;
    struct sigaction action {};
    action.sa_handler = arm;
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

bool databasePath(const char* path) { return path && std::strstr(path, "Numzo.db"); }

bool databaseFd(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return databasePath(path);
}

void count(bool database) {
    if (database && armed && ++counted == target) raise(SIGKILL);
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int openWith(const char* name, const char* path, int flags, va_list more) {
    using Open = int (*)(const char*, int, ...);
    const Open real = next<Open>(name);
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) mode = static_cast<mode_t>(va_arg(more, int));
    if (flags & (O_CREAT | O_WRONLY | O_RDWR | O_TRUNC)) count(databasePath(path));
    return real(path, flags, mode);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const int fd = openWith("open", path, flags, more);
    va_end(more);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list more;
    va_start(more, flags);
    const int fd = openWith("open64", path, flags, more);
    va_end(more);
    return fd;
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    count(databaseFd(fd));
    return real(fd, bytes, size, at);
}

ssize_t write(int fd, const void* bytes, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (armed) count(databaseFd(fd));
    return real(fd, bytes, size);
}

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    count(databaseFd(fd));
    return real(fd);
}

int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    count(databaseFd(fd));
    return real(fd);
}

int ftruncate64(int fd, off64_t size) {
    static const auto real = next<int (*)(int, off64_t)>("ftruncate64");
    count(databaseFd(fd));
    return real(fd, size);
}

int ftruncate(int fd, off_t size) {
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    count(databaseFd(fd));
    return real(fd, size);
}

int unlink(const char* path) {
    static const auto real = next<int (*)(const char*)>("unlink");
    count(databasePath(path));
    return real(path);
}

int link(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("link");
    count(databasePath(from) || databasePath(to));
    return real(from, to);
}

int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    count(databasePath(from) || databasePath(to));
    return real(from, to);
}

} // extern "C"
