// The game's database file "Numzo.db" in the writable data folder and the one connection a run
// keeps to it: seeded from the packaged copy, checked once, repaired when damaged, and held in
// memory when the file cannot be used at all.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "storage/SqliteDatabase.h"

struct sqlite3;

class DatabaseFile {
public:
    static constexpr const char* FileName = "Numzo.db";
    /// Added to the file's name while a repaired copy of it is being built.
    static constexpr const char* kRepairSuffix = ".repair";
    /// KiB of file pages the run's connection keeps in memory at most.
    static constexpr int kPageCacheKib = 256;

    /// The data folder, "/" and "Numzo.db".
    static std::string Path();

    /// The run's connection. The first call opens and checks the file, and so does the first
    /// call after Close, after the data folder changed, or after the file was replaced or found
    /// damaged. A missing file is copied from the packaged one. A damaged one is kept under a
    /// time-stamped name beside it, and what can still be read of it is copied into a fresh
    /// seed. One that cannot be opened or written (a folder in its place, no permission, no
    /// usable data folder) is copied into memory, and the run goes on there (InMemory). A file
    /// another program holds locked throws SqliteError (SQLITE_BUSY) and is checked later. A
    /// journal left from a write to another file is kept aside (HotJournal), never rolled in.
    static SqliteDatabase& Open();
    /// A read-only look at the file as it stands, past a lock that another program holds, so
    /// that what it stores can still be shown; nullptr when no plain file stands there.
    static std::unique_ptr<SqliteDatabase> Snapshot();
    /// Closes the connection; the next Open opens and checks the file again.
    static void Close();
    /// True when this run keeps its progress in memory only.
    static bool InMemory();

    /// How long one operation waits for a lock held by another program; 250 ms unless set.
    static void SetBusyTimeoutMs(int milliseconds);
    static int BusyTimeoutMs();

private:
    struct Session;
    /// Told of a connection on which SQLite found damage; when it is the run's, the next Open
    /// checks the file again.
    static void NoticeDamage(sqlite3* db);
    static Session& session();
    static void Start(Session& s, const std::string& path);
    /// Tells the script's `figures` line what the run's connection keeps in its page cache and
    /// what SQLite holds in all, so that a long run can tell a full cache from a leak.
    static void PublishFigures();
    /// Checks the open file; repairs it or falls back to memory when it is unusable.
    static void Check(Session& s);
    static void Repair(Session& s, const std::string& problem);
    /// Goes on in memory with what can be read of `copyFrom` (the file itself, or nothing).
    static void InMemoryFallback(Session& s, const std::string& reason, bool copyFile);

    /// Copies the packaged file to `path`; false (logged) when there is none to copy.
    static bool Seed(const std::string& path);
    /// The packaged file is read whole into memory; anything larger is no database of ours.
    static constexpr std::size_t kMaxPackagedBytes = 64u << 20;
    /// Removes a "Numzo.db.part" left by a copy that never finished (a kill, a full disk).
    static void RemoveUnfinishedCopy(const std::string& path);
    /// Moves a journal that is not a plain file aside; false when it has to stay.
    static bool SetAsideOddJournal(const std::string& path);
    static std::unique_ptr<SqliteDatabase> Connect(const std::string& path);
    /// Empty text when the file reads as a database, else what is wrong with it.
    static std::string Problem(SqliteDatabase& db);
    /// Empty text when the game's tables are plain tables (or missing), else which one is not.
    static std::string NotTables(SqliteDatabase& db);
    /// Gives `path` (and its journal) a second, time-stamped name beside it, or a copy under that
    /// name where the folder takes no links; returns the name.
    static std::string KeepAside(const std::string& path);
};
