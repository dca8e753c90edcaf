// Trying a database call and logging its failure.
#include "storage/StorageAttempt.h"

#include <sqlite3.h>

#include <exception>

#include "engine/Log.h"
#include "storage/SqliteError.h"

bool StorageAttempt::run(const std::string& what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const SqliteError& e) {
        // A locked file has its own line already (LockWait); one per call would flood the log.
        if (e.code() != SQLITE_BUSY && e.code() != SQLITE_LOCKED) eng::Log::error(what + ": " + e.what());
        return false;
    } catch (const std::exception& e) {
        eng::Log::error(what + ": " + e.what());
        return false;
    }
}
