// Opening the database file once per run: seeding, checking, repairing, the settings that make
// every commit whole, and the in-memory fallback.
#include "storage/DatabaseFile.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/automation/Figures.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlainFile.h"
#include "storage/AsideName.h"
#include "storage/DatabaseSalvage.h"
#include "storage/HotJournal.h"
#include "storage/LockWait.h"
#include "storage/SaveTables.h"
#include "storage/SqliteError.h"
#include "storage/TableDefinition.h"

namespace fs = std::filesystem;
using eng::PlainFile;

struct DatabaseFile::Session {
    std::unique_ptr<SqliteDatabase> db;
    std::string path;
    bool inMemory = false;
    bool checked = false;
    bool damaged = false;
    // The file the connection opened, to notice one put in its place.
    dev_t device = 0;
    ino_t inode = 0;
};

namespace {
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}


std::string folderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

/// Flushes a file or folder to the disk; false when it cannot be opened or flushed.
bool syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writable(const std::string& path, SqliteDatabase& db) {
    // The journal is made beside the file, so its folder must take new files too.
    return access(path.c_str(), W_OK) == 0 && access(folderOf(path).c_str(), W_OK) == 0 &&
           sqlite3_db_readonly(db.handle(), "main") == 0;
}

/// Rollback journal, deleted at each commit: the file keeps the format it ships in (a write-ahead
/// log would change its header and leave two more files beside it), and a kill at any moment
/// leaves either the last commit or a journal that the next start rolls back. FULL syncs the
/// journal before the file itself is touched, so not even a power cut can tear a result apart.
/// The page cache is held small: the connection lives as long as the run, and as the record of
/// answers grows the file SQLite's default cache would fill to 2 MB, where a save touches a few pages.
void applySettings(SqliteDatabase& db) {
    try {
        db.exec("PRAGMA journal_mode = DELETE");
        db.exec("PRAGMA synchronous = FULL");
        db.exec("PRAGMA cache_size = -" + std::to_string(DatabaseFile::kPageCacheKib));
    } catch (const SqliteError& e) {
        eng::Log::error("Database settings not applied: " + std::string(e.what()));
    }
}

struct Impatient {
    Impatient() { LockWait::SetImpatient(true); }
    ~Impatient() { LockWait::SetImpatient(false); }
};
} // namespace

DatabaseFile::Session& DatabaseFile::session() {
    static Session s;
    return s;
}

std::string DatabaseFile::Path() { return eng::Paths::data(FileName); }

void DatabaseFile::SetBusyTimeoutMs(int milliseconds) { LockWait::SetTimeoutMs(milliseconds); }
int DatabaseFile::BusyTimeoutMs() { return LockWait::TimeoutMs(); }

bool DatabaseFile::InMemory() { return session().db && session().inMemory; }

void DatabaseFile::NoticeDamage(sqlite3* db) {
    Session& s = session();
    if (s.db && s.db->handle() == db && !s.inMemory) s.damaged = true;
}

std::unique_ptr<SqliteDatabase> DatabaseFile::Snapshot() {
    const std::string path = Path();
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) return nullptr;
    // "immutable" reads without taking a lock; the name goes in as a URI, its odd bytes escaped.
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    try {
        return std::make_unique<SqliteDatabase>(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    } catch (const SqliteError&) {
        return nullptr;
    }
}

void DatabaseFile::Close() {
    Session& s = session();
    s.db.reset();
    s = Session{};
}

SqliteDatabase& DatabaseFile::Open() {
    const std::string path = Path();
    Session& s = session();
    bool current = s.db && s.path == path && !s.damaged;
    if (current && !s.inMemory) {
        struct stat now {};
        current = stat(path.c_str(), &now) == 0 && now.st_dev == s.device && now.st_ino == s.inode;
    }
    if (!current) {
        Close();
        s.path = path;
        // Opening happens before the first frame: a lock fails it at once, to be checked later.
        Impatient impatient;
        Start(s, path);
    } else if (!s.checked) {
        Check(s);
    }
    return *s.db;
}

void DatabaseFile::PublishFigures() {
    eng::Figures::publish("db-cache-bytes", [] {
        int used = 0, highest = 0;
        const Session& s = session();
        if (s.db) sqlite3_db_status(s.db->handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
        return static_cast<long long>(used);
    });
    eng::Figures::publish("sqlite-heap-bytes", [] { return static_cast<long long>(sqlite3_memory_used()); });
}

void DatabaseFile::Start(Session& s, const std::string& path) {
    static const bool published = (PublishFigures(), true);
    (void)published;
    SqliteError::SetDamageNotice(&NoticeDamage);
    std::error_code ec;
    // The link itself, never what it points to: the game writes only files of its own folder.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::is_directory(folderOf(path), ec)) return InMemoryFallback(s, "its folder cannot be used", false);
    if (fs::is_symlink(status))
        return InMemoryFallback(s, "it is a symbolic link, which the game does not write through",
                                PlainFile::isFile(path));
    if (fs::exists(status) && !fs::is_regular_file(status)) return InMemoryFallback(s, "it is not a file", false);
    // Beside a file a copy is left over; with none, the seeding below makes its own afresh.
    if (fs::exists(status)) RemoveUnfinishedCopy(path);
    // SQLite opens a journal it finds, and a pipe there would block the start for good.
    if (!SetAsideOddJournal(path)) return InMemoryFallback(s, "its journal is not a file and cannot be moved", false);
    // An empty file holds nothing to keep (a copy cut short before its first byte): seeded anew.
    if (fs::exists(status) && fs::file_size(path, ec) == 0 && !ec) {
        eng::Log::error("Database " + path + " is empty; starting it afresh from the packaged copy");
        if (access(folderOf(path).c_str(), W_OK) == 0) Seed(path);
    } else if (!fs::exists(status)) {
        eng::Log::info("Database not in Persistent path");
        if (access(folderOf(path).c_str(), W_OK) != 0) return InMemoryFallback(s, "its folder cannot be written", false);
        if (Seed(path)) eng::Log::info("Database written");
    }
    HotJournal::SetAsideIfForeign(path);
    try {
        s.db = Connect(path);
    } catch (const SqliteError& e) {
        return InMemoryFallback(s, e.what(), false);
    }
    struct stat opened {};
    if (stat(path.c_str(), &opened) == 0) {
        s.device = opened.st_dev;
        s.inode = opened.st_ino;
    }
    if (!writable(path, *s.db)) return InMemoryFallback(s, "it cannot be written", true);
    Check(s);
}

void DatabaseFile::Check(Session& s) {
    std::string problem;
    try {
        problem = Problem(*s.db);
    } catch (const SqliteError& e) {
        if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED) throw;
        return InMemoryFallback(s, e.what(), true);
    }
    if (!problem.empty()) return Repair(s, problem);
    applySettings(*s.db);
    s.checked = true;
}

void DatabaseFile::Repair(Session& s, const std::string& problem) {
    const std::string path = s.path;
    s.db.reset();
    std::string aside;
    try {
        aside = KeepAside(path);
    } catch (const SqliteError&) {
        return InMemoryFallback(s, "it is damaged (" + problem + ") and cannot be moved aside", true);
    }
    // Built under a name of its own and put in place by one rename once complete: a kill on the
    // way leaves the damaged file where it was, and the next start repairs it again.
    const std::string building = path + kRepairSuffix;
    ::unlink(building.c_str());
    ::unlink((building + "-journal").c_str());
    int kept = 0;
    try {
        Seed(building);
        auto fresh = Connect(building);
        const std::string seedProblem = Problem(*fresh);
        if (!seedProblem.empty()) {
            // The packaged copy itself is damaged: an empty database still lets the game run.
            fresh.reset();
            ::unlink(building.c_str());
            eng::Log::error("Packaged database " + eng::Paths::asset(FileName) + " cannot be read (" + seedProblem +
                            "); started with an empty database");
            fresh = Connect(building);
        }
        // No journal on disk and no syncs: an unfinished file is thrown away whole.
        fresh->exec("PRAGMA journal_mode = MEMORY");
        fresh->exec("PRAGMA synchronous = OFF");
        kept = DatabaseSalvage::CopyRows(aside, *fresh);
        fresh.reset();
        if (!syncFile(building)) throw SqliteError(SQLITE_IOERR, "cannot write " + building);
        // The damaged file's journal is kept beside its copy; here it would spoil the new file.
        ::unlink((path + "-journal").c_str());
        if (::rename(building.c_str(), path.c_str()) != 0)
            throw SqliteError(SQLITE_CANTOPEN, "cannot put " + building + " in place: " + std::strerror(errno));
        syncFile(folderOf(path));
    } catch (const SqliteError& e) {
        ::unlink(building.c_str());
        return InMemoryFallback(s, "it is damaged (" + problem + ") and cannot be repaired: " + e.what(), true);
    }
    s.db = Connect(path);
    struct stat opened {};
    if (stat(path.c_str(), &opened) == 0) {
        s.device = opened.st_dev;
        s.inode = opened.st_ino;
    }
    applySettings(*s.db);
    eng::Log::error("Database " + path + " cannot be read (" + problem + "); kept it as " + aside +
                    ", started a fresh database and copied " + std::to_string(kept) + " readable rows into it");
    s.checked = true;
}

void DatabaseFile::InMemoryFallback(Session& s, const std::string& reason, bool copyFile) {
    s.db.reset();
    s.db = std::make_unique<SqliteDatabase>(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The file's own pages when they read cleanly; else the tables as shipped, and whatever
    // rows of the file can still be read.
    const bool copied = copyFile && DatabaseSalvage::CopyPages(s.path, *s.db);
    int rows = 0;
    if (!copied) {
        const std::string packaged = eng::Paths::asset(FileName);
        if (PlainFile::isFile(packaged)) DatabaseSalvage::CopyPages(packaged, *s.db);
        else if (PlainFile::present(packaged))
            eng::Log::error("Packaged database " + packaged + " is not a file; this run starts with an empty database");
        if (copyFile) rows = DatabaseSalvage::CopyRows(s.path, *s.db);
    }
    s.inMemory = true;
    s.checked = true;
    eng::Log::error("Database " + s.path + " cannot be used (" + reason + "); this run keeps its progress in memory" +
                    (rows > 0 ? " (copied " + std::to_string(rows) + " readable rows of it)" : "") +
                    " and it is lost when the game ends");
}

bool DatabaseFile::Seed(const std::string& path) {
    const std::string packaged = eng::Paths::asset(FileName);
    std::string bytes;
    const PlainFile::Read read = PlainFile::read(packaged, bytes, kMaxPackagedBytes);
    if (read != PlainFile::Read::Ok) {
        eng::Log::error("Packaged database " + packaged + " " + PlainFile::describe(read) +
                        "; creating an empty database");
        return false;
    }

    // Written beside the target and renamed, so an interrupted copy never looks like a database;
    // made fresh, so a link or a pipe left under that name is neither written through nor waited on.
    const std::string partial = path + ".part";
    if (PlainFile::present(partial) && !PlainFile::isFileNotLink(partial))
        eng::Log::error("Replaced " + partial + ", which was not a file, with a fresh copy");
    const int fd = PlainFile::createFresh(partial);
    bool whole = fd >= 0;
    for (std::size_t done = 0; whole && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        whole = n > 0;
        if (whole) done += static_cast<std::size_t>(n);
    }
    const int error = errno;
    if (fd >= 0 && ::close(fd) != 0) whole = false;
    std::error_code ec;
    if (!whole) {
        eng::Log::error("Cannot write database " + partial + ": " + std::strerror(error));
        // A full disk leaves nothing behind to be mistaken for a copy later.
        if (fd >= 0) fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, path, ec);
    if (ec) {
        eng::Log::error("Cannot write database " + path + ": " + ec.message());
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

void DatabaseFile::RemoveUnfinishedCopy(const std::string& path) {
    const std::string partial = path + ".part";
    if (!PlainFile::present(partial)) return;
    std::error_code ec;
    const bool plain = PlainFile::isFileNotLink(partial);
    // Only a file or what stands in one's place; a folder there is not the game's to empty.
    if (!fs::is_directory(fs::symlink_status(partial, ec)) && fs::remove(partial, ec)) {
        if (plain) eng::Log::info("Removed the unfinished copy " + partial);
        else eng::Log::error("Removed " + partial + ", which was not a file");
    }
}

bool DatabaseFile::SetAsideOddJournal(const std::string& path) {
    const std::string journal = path + "-journal";
    if (!PlainFile::present(journal) || PlainFile::isFileNotLink(journal)) return true;
    const std::string aside = journal + ".not-a-file-" + asideStamp();
    std::error_code ec;
    fs::rename(journal, aside, ec);
    if (ec) {
        eng::Log::error("Journal " + journal + " is not a file and cannot be moved aside: " + ec.message());
        return false;
    }
    eng::Log::error("Journal " + journal + " is not a file; moved it aside as " + aside + " and opened the database without it");
    return true;
}

std::unique_ptr<SqliteDatabase> DatabaseFile::Connect(const std::string& path) {
    auto db = std::make_unique<SqliteDatabase>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    LockWait::Install(db->handle());
    return db;
}

std::string DatabaseFile::Problem(SqliteDatabase& db) {
    try {
        SqliteStatement check = db.prepare("PRAGMA quick_check(1)");
        if (!check.step()) return "no answer to the integrity check";
        std::string verdict = check.columnText(0);
        if (verdict != "ok") return verdict;
        return NotTables(db);
    } catch (const SqliteError& e) {
        // Only damage counts here; a lock or an I/O error is no reason to move the file.
        if (e.code() == SQLITE_NOTADB || e.code() == SQLITE_CORRUPT) return e.what();
        throw;
    }
}

std::string DatabaseFile::NotTables(SqliteDatabase& db) {
    // A view or a virtual table in the place of one of the game's tables reads as anything its
    // maker chose (a view can recurse without end); only a plain table is the game's own.
    SqliteStatement schema = db.prepare("SELECT name, type, sql FROM sqlite_schema WHERE lower(name) IN (lower(?), "
                                        "lower(?), lower(?), lower(?), lower(?))");
    schema.bind(1, SaveTables::UserInfo().table());
    schema.bind(2, SaveTables::GameLevel().table());
    schema.bind(3, SaveTables::Character().table());
    schema.bind(4, SaveTables::AnswerLog().table());
    schema.bind(5, SaveTables::RunLog().table());
    while (schema.step()) {
        const std::string type = schema.columnText(1);
        if (type != "table") return schema.columnText(0) + " is a " + type + ", not a table";
        if (schema.columnText(2).rfind("CREATE VIRTUAL", 0) == 0) return schema.columnText(0) + " is a virtual table";
    }
    return {};
}

std::string DatabaseFile::KeepAside(const std::string& path) {
    const fs::path original(path);
    const std::string base = (original.parent_path() / original.stem()).string() + ".unreadable-" + asideStamp();
    std::string target = base + original.extension().string();
    for (int n = 2; exists(target); ++n) target = base + "-" + std::to_string(n) + original.extension().string();

    // A second name for the same file: the damaged file stays in place until its repair is.
    std::error_code ec;
    if (::link(path.c_str(), target.c_str()) != 0) {
        fs::copy_file(path, target, ec);
        if (ec || !syncFile(target)) {
            ::unlink(target.c_str());
            throw SqliteError(SQLITE_CANTOPEN, "cannot keep unreadable database " + path + " aside: " + ec.message());
        }
    }
    // A journal belongs to the file it was written for, and goes with it.
    const std::string journal = path + "-journal";
    if (exists(journal) && ::link(journal.c_str(), (target + "-journal").c_str()) != 0)
        fs::copy_file(journal, target + "-journal", ec);
    return target;
}
