// Turning SQLite result codes into exceptions, with the one log line for a locked file.
#include "storage/SqliteError.h"

#include <sqlite3.h>

#include "engine/Log.h"

void SqliteError::Throw(sqlite3* db, int rc, const std::string& what) {
    const int primary = rc & 0xff;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    std::string where = file && *file ? std::string(file) : std::string("(no file)");
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        eng::Log::error("Database " + where + " is locked by another program; gave up waiting (" + what + ")");
    throw SqliteError(primary, what + ": " + message + " [" + where + "]");
}
