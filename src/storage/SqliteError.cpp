// Turning SQLite result codes into exceptions; damage is told to the file's owner first.
#include "storage/SqliteError.h"

#include <sqlite3.h>

void SqliteError::Throw(sqlite3* db, int rc, const std::string& what) {
    const int primary = rc & 0xff;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    std::string where = file && *file ? std::string(file) : std::string("(no file)");
    if ((primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) && damageNotice_) damageNotice_(db);
    throw SqliteError(primary, what + ": " + message + " [" + where + "]");
}

void SqliteError::SetDamageNotice(DamageNotice notice) { damageNotice_ = notice; }

bool SqliteError::locked() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }
