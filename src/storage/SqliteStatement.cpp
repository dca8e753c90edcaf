// Prepared statements over the sqlite3 C API.
#include "storage/SqliteStatement.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

#include "storage/SqliteError.h"
#include "storage/SqliteWork.h"

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    SqliteWork::Traced(sql);
    // Preparing may read the schema, which is work of its own.
    SqliteWork::Begin();
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        SqliteError::Throw(db, rc, "prepare " + sql);
    }
}

// A moved-from statement holds null, which sqlite3_finalize accepts.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)), sql_(std::move(other.sql_)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // Without this the old statement would leak and keep its connection from closing fully.
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        sql_ = std::move(other.sql_);
    }
    return *this;
}

// Returns the statement so that calls can be chained. An index outside 1 to parameterCount()
// throws, and so does binding after step() has begun a run, until reset() is called.
SqliteStatement& SqliteStatement::bind(int index, int value) {
    int rc = sqlite3_bind_int(stmt_, index, value);
    if (rc != SQLITE_OK) SqliteError::Throw(db_, rc, "bind " + sql_);
    return *this;
}

// SQLite stores a NaN bound here as NULL.
SqliteStatement& SqliteStatement::bind(int index, double value) {
    int rc = sqlite3_bind_double(stmt_, index, value);
    if (rc != SQLITE_OK) SqliteError::Throw(db_, rc, "bind " + sql_);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so `value` may be a temporary.
    // The length is given in bytes, not characters.
    int rc = sqlite3_bind_text(stmt_, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) SqliteError::Throw(db_, rc, "bind " + sql_);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, long long value) {
    int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) SqliteError::Throw(db_, rc, "bind " + sql_);
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) SqliteError::Throw(db_, rc, "bind " + sql_);
    return *this;
}

int SqliteStatement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

bool SqliteStatement::step() {
    SqliteWork::Begin();
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    SqliteError::Throw(db_, rc, "run " + sql_);
}

void SqliteStatement::run() {
    while (step()) {
    }
}

void SqliteStatement::reset() {
    // The result is ignored because sqlite3_reset only repeats the failure of the last step, which
    // step() has already thrown.
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bound values. Clearing them makes a parameter that is not bound
    // again NULL instead of a leftover from the previous run.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnInt(int column) const {
    // A file may hold any 64-bit integer, or a float, where a 32-bit one belongs: read it whole
    // and hold it at the ends of the range, so 3,000,000,000 gold is the most there can be, not
    // a negative number that a later write would store.
    const long long value = sqlite3_column_int64(stmt_, column);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::columnText(int column) const {
    // The text is fetched before its byte count because this call may convert the value, and the
    // count must be that of the converted text. SQLite owns the pointer only until the next step
    // or reset, hence the copy below.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

long long SqliteStatement::columnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

// Ask for the type before reading the value: a converting read such as columnText on a number
// leaves the reported type undefined.
int SqliteStatement::columnType(int column) const { return sqlite3_column_type(stmt_, column); }

int SqliteStatement::columnCount() const { return sqlite3_column_count(stmt_); }
