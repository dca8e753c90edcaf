// Connections over the sqlite3 C API.
#include "storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "storage/LongPathVfs.h"
#include "storage/SqliteError.h"
#include "storage/SqliteWork.h"

SqliteDatabase::SqliteDatabase(const std::string& path, int flags) : path_(path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, LongPathVfs::For(path));
    if (rc != SQLITE_OK) {
        SqliteError error(rc & 0xff, "open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        close();
        throw error;
    }
    // A crafted file can make any statement endless (a view that recurses for ever, a trigger
    // that does): each one stops once it has used its budget, and the sorting such a statement
    // does stays in memory, where the budget bounds it, instead of filling the disk.
    SqliteWork::Watch(db_);
    // Touches no file, so it cannot fail on one that is locked or damaged.
    sqlite3_exec(db_, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
}

SqliteDatabase::~SqliteDatabase() { close(); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        // The connection held so far is closed first, or its handle would leak when overwritten.
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

void SqliteDatabase::close() {
    // With statements still unfinalized, close_v2 puts off the real closing until the last of them
    // is finalized, so a SqliteStatement may outlive this object.
    if (db_) sqlite3_close_v2(db_);
    // Clearing the handle lets close() be called by hand and again by the destructor.
    db_ = nullptr;
}

void SqliteDatabase::exec(const std::string& sql) {
    SqliteWork::Traced(sql);
    SqliteWork::Begin();
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) SqliteError::Throw(db_, rc, sql);
}

// The SqliteStatement constructor does the tracing, so it is not repeated here.
SqliteStatement SqliteDatabase::prepare(const std::string& sql) { return SqliteStatement(db_, sql); }

long long SqliteDatabase::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteDatabase::changes() const { return sqlite3_changes(db_); }

// This replaces whatever busy handler the connection has; zero or less turns waiting off.
void SqliteDatabase::setBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }
