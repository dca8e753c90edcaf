// One open connection to an SQLite database file; closed when the object goes away.
#pragma once
#include <string>

#include "storage/SqliteStatement.h"

struct sqlite3;

class SqliteDatabase {
public:
    /// Opens `path` with SQLite open flags (6 = read-write and create), temporary storage in
    /// memory and every statement bounded by SqliteWork::kBudget; throws SqliteError.
    SqliteDatabase(const std::string& path, int flags);
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs SQL that takes no values and returns no rows (schema statements, pragmas).
    void exec(const std::string& sql);
    SqliteStatement prepare(const std::string& sql);

    long long lastInsertRowId() const;
    /// Rows changed by the last insert, update or delete.
    int changes() const;
    /// How long a statement keeps retrying while another program holds a lock.
    void setBusyTimeout(int milliseconds);
    void close();

    const std::string& path() const { return path_; }

    /// The sqlite3 connection itself, for the few calls this class does not wrap.
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::string path_;
};
