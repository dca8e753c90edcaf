// A prepared SQLite statement: values go in through bound parameters only.
#pragma once
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
public:
    /// Prepares `sql` on `db`; throws SqliteError when it does not compile.
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Parameters are numbered from 1, in the order of the "?" in the statement.
    SqliteStatement& bind(int index, int value);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, const std::string& value);
    SqliteStatement& bind(int index, long long value);
    SqliteStatement& bindNull(int index);
    /// Number of "?" parameters of the statement.
    int parameterCount() const;

    /// Runs the statement one step: true while a result row is available, false when done.
    bool step();
    /// Steps to the end, for statements that return no rows.
    void run();
    /// Makes the statement ready to run again, with no values bound.
    void reset();

    // Columns of the current row, numbered from 0. NULL reads as 0 or empty text; columnInt
    // holds a value past the int range (or a float) at the range's nearest end.
    int columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    long long columnInt64(int column) const;
    /// SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int columnType(int column) const;
    int columnCount() const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};
