// Every call but the naming goes to the default layer, with the default layer itself as its
// object, so its buffers and lock finders see what they always see.
#include "storage/LongPathVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace {
constexpr const char* kName = "numzo-long-paths";

sqlite3_vfs* base(sqlite3_vfs* self) { return static_cast<sqlite3_vfs*>(self->pAppData); }

std::mutex& folderLock() {
    static std::mutex m;
    return m;
}

/// A descriptor on `folder`, opened once and kept while the process runs (connections may
/// name files through it at any time); opened again when another folder took that path.
int folderDescriptor(const std::string& folder) {
    static std::map<std::string, int> open;
    std::lock_guard<std::mutex> hold(folderLock());
    struct stat there {}, held {};
    if (stat(folder.c_str(), &there) != 0) return -1;
    auto it = open.find(folder);
    if (it != open.end()) {
        if (fstat(it->second, &held) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino)
            return it->second;
        ::close(it->second);
        open.erase(it);
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) open[folder] = fd;
    return fd;
}

int shortName(sqlite3_vfs* v, const char* name, int size, char* out) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name, ec);
    if (ec) return SQLITE_CANTOPEN;
    const int fd = folderDescriptor(full.parent_path().string());
    if (fd < 0) return base(v)->xFullPathname(base(v), name, size, out);
    const std::string alias = "/proc/self/fd/" + std::to_string(fd) + "/" + full.filename().string();
    if (static_cast<int>(alias.size()) + 1 > size) return SQLITE_CANTOPEN;
    std::memcpy(out, alias.c_str(), alias.size() + 1);
    return SQLITE_OK;
}

int passOpen(sqlite3_vfs* v, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    return base(v)->xOpen(base(v), name, file, flags, outFlags);
}
int passDelete(sqlite3_vfs* v, const char* name, int syncDir) { return base(v)->xDelete(base(v), name, syncDir); }
int passAccess(sqlite3_vfs* v, const char* name, int flags, int* out) {
    return base(v)->xAccess(base(v), name, flags, out);
}
void* passDlOpen(sqlite3_vfs* v, const char* name) { return base(v)->xDlOpen(base(v), name); }
void passDlError(sqlite3_vfs* v, int size, char* out) { base(v)->xDlError(base(v), size, out); }
void (*passDlSym(sqlite3_vfs* v, void* lib, const char* symbol))(void) { return base(v)->xDlSym(base(v), lib, symbol); }
void passDlClose(sqlite3_vfs* v, void* lib) { base(v)->xDlClose(base(v), lib); }
int passRandomness(sqlite3_vfs* v, int size, char* out) { return base(v)->xRandomness(base(v), size, out); }
int passSleep(sqlite3_vfs* v, int micros) { return base(v)->xSleep(base(v), micros); }
int passCurrentTime(sqlite3_vfs* v, double* now) { return base(v)->xCurrentTime(base(v), now); }
int passLastError(sqlite3_vfs* v, int size, char* out) { return base(v)->xGetLastError(base(v), size, out); }
int passCurrentTime64(sqlite3_vfs* v, sqlite3_int64* now) { return base(v)->xCurrentTimeInt64(base(v), now); }
int passSetCall(sqlite3_vfs* v, const char* name, sqlite3_syscall_ptr call) {
    return base(v)->xSetSystemCall(base(v), name, call);
}
sqlite3_syscall_ptr passGetCall(sqlite3_vfs* v, const char* name) { return base(v)->xGetSystemCall(base(v), name); }
const char* passNextCall(sqlite3_vfs* v, const char* name) { return base(v)->xNextSystemCall(base(v), name); }

sqlite3_vfs* registered() {
    static sqlite3_vfs vfs{};
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs* standard = sqlite3_vfs_find(nullptr);
        struct stat proc {};
        if (!standard || standard->iVersion < 3 || stat("/proc/self/fd", &proc) != 0) return;
        vfs = *standard;
        vfs.pNext = nullptr;
        vfs.zName = kName;
        vfs.pAppData = standard;
        vfs.xOpen = passOpen;
        vfs.xDelete = passDelete;
        vfs.xAccess = passAccess;
        vfs.xFullPathname = shortName;
        vfs.xDlOpen = passDlOpen;
        vfs.xDlError = passDlError;
        vfs.xDlSym = passDlSym;
        vfs.xDlClose = passDlClose;
        vfs.xRandomness = passRandomness;
        vfs.xSleep = passSleep;
        vfs.xCurrentTime = passCurrentTime;
        vfs.xGetLastError = passLastError;
        vfs.xCurrentTimeInt64 = passCurrentTime64;
        vfs.xSetSystemCall = passSetCall;
        vfs.xGetSystemCall = passGetCall;
        vfs.xNextSystemCall = passNextCall;
        if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) vfs.zName = nullptr;
    });
    return vfs.zName ? &vfs : nullptr;
}
} // namespace

const char* LongPathVfs::For(const std::string& path) {
    const sqlite3_vfs* standard = sqlite3_vfs_find(nullptr);
    if (!standard || path.empty() || path == ":memory:") return nullptr;
    std::error_code ec;
    const std::size_t full = path[0] == '/' ? path.size() : std::filesystem::absolute(path, ec).string().size();
    // Room for the journal's name too, the file's and eight more letters.
    if (full + 16 < static_cast<std::size_t>(standard->mxPathname)) return nullptr;
    const sqlite3_vfs* vfs = registered();
    return vfs ? vfs->zName : nullptr;
}
