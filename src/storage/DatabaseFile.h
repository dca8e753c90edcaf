// The game's database file "Numzo.db" in the writable data folder: seeding it from the
// packaged copy, opening it, and recovering when it cannot be read.
#pragma once
#include <string>

#include "storage/SqliteDatabase.h"

class DatabaseFile {
public:
    static constexpr const char* FileName = "Numzo.db";

    /// The data folder, "/" and "Numzo.db".
    static std::string Path();

    /// A new read-write connection. A missing file is first copied from the packaged
    /// copy (or created empty when there is none). A file that is not a database or is
    /// damaged is kept under a time-stamped name and replaced by a fresh seed. A file
    /// locked by another program is waited for up to the busy timeout, then SqliteError.
    static SqliteDatabase Open();

    /// How long an operation waits for a lock held by another program; 1000 ms unless set.
    static void SetBusyTimeoutMs(int milliseconds);
    static int BusyTimeoutMs();

private:
    /// Copies the packaged file to `path`; false (logged) when there is none to copy.
    static bool Seed(const std::string& path);
    static SqliteDatabase Connect(const std::string& path);
    /// Empty text when the file reads as a database, else what is wrong with it.
    static std::string Problem(SqliteDatabase& db);
    /// Renames `path` (and its journal) to a time-stamped name beside it; returns the name.
    static std::string MoveAside(const std::string& path);
};
