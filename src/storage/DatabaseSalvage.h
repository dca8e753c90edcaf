// Carrying what can still be read of one database file into another: the whole file page by
// page when it reads cleanly, or the game's tables row by row around the damage.
#pragma once
#include <string>

class SqliteDatabase;

class DatabaseSalvage {
public:
    /// Makes `into` a copy of the file at `path` when that file reads as a healthy database;
    /// false, and `into` as it was, otherwise. Never throws.
    static bool CopyPages(const std::string& path, SqliteDatabase& into);

    /// Copies every row of the save tables (those `SaveTables` lists) that can still
    /// be read from the file at `path` into `into`, with its Id. A table of which any row was
    /// read replaces the rows `into` had in it; the others are left alone. Returns the number
    /// of rows copied; never throws.
    static int CopyRows(const std::string& path, SqliteDatabase& into);

    /// Row ids tried one by one past the last row a scan reached, when nothing tells where the
    /// table ends.
    static constexpr long long kProbeAhead = 5000;
};
