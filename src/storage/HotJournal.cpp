// Telling whether a left-over journal was written for the file beside it. SQLite records no
// name or identity of the file in its journal, so the proof is indirect and kept strict: the
// journal's page size, the file size it recorded, and its copy of the first page (which every
// write changes, and writes to the file before any other page) must fit the file as it is.
#include "storage/HotJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "storage/AsideName.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The byte SQLite locks for the one connection allowed to write.
constexpr off_t kReservedByte = 0x40000001;
// Records looked through for the first page; the game's writes journal a handful of pages.
constexpr std::uint32_t kMostRecords = 100000;

std::uint32_t bigEndian(const unsigned char* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

bool readAt(int fd, void* into, std::size_t size, off_t at) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t n = ::pread(fd, bytes, size, at);
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

/// A regular file opened without following a link or waiting on a pipe, or -1.
int openRegular(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}


/// Empty when the journal fits the database file, else why it does not.
std::string misfit(int db, int journal) {
    unsigned char head[28];
    unsigned char file[100];
    struct stat dbStat {}, journalStat {};
    if (::fstat(db, &dbStat) != 0 || ::fstat(journal, &journalStat) != 0) return "";
    if (!readAt(journal, head, sizeof head, 0) || std::memcmp(head, kMagic, sizeof kMagic) != 0)
        return ""; // no journal header: SQLite does not roll it back either
    if (!readAt(db, file, sizeof file, 0)) return "the database file is shorter than its header";
    const std::uint32_t records = bigEndian(head + 8);
    const std::uint32_t recordedPages = bigEndian(head + 16);
    const std::uint32_t sector = bigEndian(head + 20);
    const std::uint32_t pageSize = bigEndian(head + 24);
    std::uint32_t filePageSize = (std::uint32_t{file[16]} << 8) | file[17];
    if (filePageSize == 1) filePageSize = 65536;
    if (pageSize != filePageSize || pageSize < 512) return "its page size is not the file's";
    const auto filePages = static_cast<std::uint64_t>(dbStat.st_size) / pageSize;

    // The journal's copy of the first page, as the file had it before the write.
    std::vector<unsigned char> first(pageSize);
    bool found = false;
    const off_t recordSize = static_cast<off_t>(pageSize) + 8;
    for (std::uint32_t r = 0; r < records && r < kMostRecords && !found; ++r) {
        const off_t at = static_cast<off_t>(sector) + r * recordSize;
        if (at + recordSize > journalStat.st_size) break;
        unsigned char number[4];
        if (!readAt(journal, number, sizeof number, at)) break;
        if (bigEndian(number) == 1) found = readAt(journal, first.data(), pageSize, at + 4);
    }
    if (!found) {
        // Nothing of the file was written yet; rolling back would cut it to the recorded size.
        return filePages == recordedPages ? "" : "the file size it recorded is not the file's";
    }
    std::vector<unsigned char> now(pageSize);
    if (!readAt(db, now.data(), pageSize, 0)) return "the database file is cut short";
    if (bigEndian(first.data() + 28) != recordedPages) return "its first page does not fit its header";
    // Untouched: the first page as the journal has it, and no page added yet.
    if (now == first && filePages == recordedPages) return "";
    // Partly written: the first page went first, with the change counter one on.
    if (bigEndian(now.data() + 24) == bigEndian(first.data() + 24) + 1 && filePages >= recordedPages) return "";
    return "its copy of the first page is not the file's";
}

} // namespace

void HotJournal::SetAsideIfForeign(const std::string& path) {
    const std::string journalPath = path + "-journal";
    struct stat st {};
    if (::lstat(journalPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
    const Fd db(openRegular(path, O_RDWR));
    const Fd journal(openRegular(journalPath, O_RDONLY));
    if (!db.ok() || !journal.ok()) return;
    // Held while deciding, so no other program starts a write meanwhile; while another program
    // holds it the journal is that program's, in use.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kReservedByte;
    lock.l_len = 1;
    if (::fcntl(db.get(), F_SETLK, &lock) != 0) return;

    const std::string why = misfit(db.get(), journal.get());
    if (why.empty()) return;
    const fs::path original(path);
    const std::string base = (original.parent_path() / original.stem()).string() + ".foreign-journal-" + asideStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    if (::rename(journalPath.c_str(), target.c_str()) != 0) {
        eng::Log::error("Journal " + journalPath + " was not written for this database file (" + why +
                        ") and cannot be moved aside: " + std::strerror(errno));
        return;
    }
    eng::Log::error("Journal " + journalPath + " was not written for this database file (" + why + "); kept it as " +
                    target + " and opened the file as it is");
}
