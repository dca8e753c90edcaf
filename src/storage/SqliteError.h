// The failure that every database operation reports: an SQLite result code and its message.
#pragma once
#include <stdexcept>
#include <string>

struct sqlite3;

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    /// Primary SQLite result code (SQLITE_BUSY, SQLITE_CORRUPT, ...).
    int code() const { return code_; }
    /// True when another program holds the file locked (SQLITE_BUSY or SQLITE_LOCKED).
    bool locked() const;

    /// Throws the error of `db` for result `rc`; `what` names the failed step.
    [[noreturn]] static void Throw(sqlite3* db, int rc, const std::string& what);

    /// Told of the connection whenever SQLite finds damage on it (SQLITE_CORRUPT, SQLITE_NOTADB).
    using DamageNotice = void (*)(sqlite3* db);
    /// Set by whoever owns the database file, so that damage has the file checked again; none
    /// by default.
    static void SetDamageNotice(DamageNotice notice);

private:
    int code_;
    inline static DamageNotice damageNotice_ = nullptr;
};
