// Copying a database whole through SQLite's backup, or row by row past the pages that fail.
#include "storage/DatabaseSalvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "storage/BoughtLevelService.h"
#include "storage/CharacterService.h"
#include "storage/GameLevelService.h"
#include "storage/SqliteDatabase.h"
#include "storage/SqliteError.h"
#include "storage/UserInfoService.h"

namespace {

struct Cell {
    int type = SQLITE_NULL;
    long long integer = 0;
    double real = 0;
    std::string text;
};
using Row = std::vector<Cell>;
using Rows = std::map<long long, Row>;

// A damaged table is searched this far at most, so a file full of noise cannot keep a start busy.
constexpr long long kMaxProbes = 200000;

std::string quote(const std::string& name) { return "\"" + name + "\""; }

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

Cell cellOf(const SqliteStatement& row, int column) {
    Cell cell;
    cell.type = row.columnType(column);
    if (cell.type == SQLITE_INTEGER) cell.integer = row.columnInt64(column);
    else if (cell.type == SQLITE_FLOAT) cell.real = row.columnDouble(column);
    else if (cell.type != SQLITE_NULL) cell.text = row.columnText(column);
    return cell;
}

void bindCell(SqliteStatement& statement, int index, const Cell& cell) {
    if (cell.type == SQLITE_INTEGER) statement.bind(index, cell.integer);
    else if (cell.type == SQLITE_FLOAT) statement.bind(index, cell.real);
    else if (cell.type == SQLITE_NULL) statement.bindNull(index);
    else statement.bind(index, cell.text);
}

/// The table's columns (Id aside) that the damaged file has, in the table's order.
std::vector<std::string> columnsIn(SqliteDatabase& source, const TableDefinition& table) {
    // Rows come from plain tables only: a view of the same name could read for ever.
    SqliteStatement kind = source.prepare("SELECT type, sql FROM sqlite_schema WHERE lower(name) = lower(?)");
    kind.bind(1, table.table());
    if (kind.step() && (kind.columnText(0) != "table" || kind.columnText(1).rfind("CREATE VIRTUAL", 0) == 0))
        throw SqliteError(SQLITE_ERROR, table.table() + " is not a table");
    std::set<std::string> present;
    SqliteStatement info = source.prepare("SELECT name FROM pragma_table_info(?)");
    info.bind(1, table.table());
    while (info.step()) present.insert(lower(info.columnText(0)));
    std::vector<std::string> columns;
    for (const std::string& name : table.ColumnNames())
        if (name != "Id" && present.count(lower(name))) columns.push_back(name);
    if (present.empty()) throw SqliteError(SQLITE_ERROR, "no table " + table.table());
    return columns;
}

class TableReader {
public:
    TableReader(SqliteDatabase& source, const std::string& table, const std::vector<std::string>& columns)
        : source_(source), table_(table) {
        std::string names = "rowid";
        for (const std::string& c : columns) names += ", " + quote(c);
        select_ = "SELECT " + names + " FROM " + quote(table);
    }

    Rows read() {
        long long probes = 0;
        while (!scanFrom(last_)) {
            // Damage stopped the scan: try the row ids after the last row read one by one, up to
            // where the table is known to end, and scan on from the first row found.
            const long long from = last_ == LLONG_MIN ? 0 : last_;
            const long long end = knownEnd(from);
            bool found = false;
            for (long long id = from + 1; id <= end && probes < kMaxProbes && !found; ++id, ++probes)
                found = readOne(id);
            if (!found) break;
        }
        return std::move(rows_);
    }

private:
    void take(const SqliteStatement& row) {
        Row cells;
        for (int c = 1; c < row.columnCount(); ++c) cells.push_back(cellOf(row, c));
        last_ = row.columnInt64(0);
        rows_[last_] = std::move(cells);
    }

    /// Reads the rows after `cursor` in order; false when damage stops it.
    bool scanFrom(long long cursor) {
        try {
            SqliteStatement scan = source_.prepare(select_ + " WHERE rowid > ? ORDER BY rowid");
            scan.bind(1, cursor);
            while (scan.step()) take(scan);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    bool readOne(long long id) {
        try {
            if (!one_) one_ = std::make_unique<SqliteStatement>(source_.prepare(select_ + " WHERE rowid = ?"));
            one_->reset();
            one_->bind(1, id);
            if (!one_->step()) return false;
            take(*one_);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// The number `sql` gives (with the table's name bound when it asks for one), or LLONG_MIN.
    long long number(const std::string& sql) {
        try {
            SqliteStatement s = source_.prepare(sql);
            if (s.parameterCount() > 0) s.bind(1, table_);
            return s.step() && s.columnType(0) != SQLITE_NULL ? s.columnInt64(0) : LLONG_MIN;
        } catch (const std::exception&) {
            return LLONG_MIN;
        }
    }

    /// The last row id the table can have, as far as the file still tells; else some way past `from`.
    long long knownEnd(long long from) {
        const long long highest = number("SELECT max(rowid) FROM " + quote(table_));
        const long long sequence = number("SELECT seq FROM sqlite_sequence WHERE name = ?");
        const long long end = std::max(highest, sequence);
        if (end > from) return end;
        return from > LLONG_MAX - DatabaseSalvage::kProbeAhead ? LLONG_MAX : from + DatabaseSalvage::kProbeAhead;
    }

    SqliteDatabase& source_;
    std::string table_, select_;
    std::unique_ptr<SqliteStatement> one_;
    Rows rows_;
    long long last_ = LLONG_MIN;
};

int copyTable(SqliteDatabase& source, SqliteDatabase& into, const TableDefinition& table) {
    const std::vector<std::string> columns = columnsIn(source, table);
    const Rows rows = TableReader(source, table.table(), columns).read();
    table.Ensure(into);
    if (rows.empty()) return 0;

    std::string names = quote("Id"), marks = "?";
    for (const std::string& c : columns) {
        names += ", " + quote(c);
        marks += ", ?";
    }
    into.exec("SAVEPOINT salvage");
    try {
        into.exec("DELETE FROM " + quote(table.table()));
        SqliteStatement insert = into.prepare("INSERT INTO " + quote(table.table()) + " (" + names + ") VALUES (" +
                                              marks + ")");
        for (const auto& [rowid, cells] : rows) {
            insert.bind(1, rowid);
            for (std::size_t i = 0; i < cells.size(); ++i) bindCell(insert, static_cast<int>(i) + 2, cells[i]);
            insert.run();
            insert.reset();
        }
        into.exec("RELEASE salvage");
    } catch (...) {
        into.exec("ROLLBACK TO salvage");
        into.exec("RELEASE salvage");
        throw;
    }
    return static_cast<int>(rows.size());
}

} // namespace

bool DatabaseSalvage::CopyPages(const std::string& path, SqliteDatabase& into) {
    try {
        SqliteDatabase source(path, SQLITE_OPEN_READONLY);
        SqliteStatement check = source.prepare("PRAGMA quick_check(1)");
        if (!check.step() || check.columnText(0) != "ok") return false;
        sqlite3_backup* backup = sqlite3_backup_init(into.handle(), "main", source.handle(), "main");
        if (!backup) return false;
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        return rc == SQLITE_DONE;
    } catch (const std::exception&) {
        return false;
    }
}

int DatabaseSalvage::CopyRows(const std::string& path, SqliteDatabase& into) {
    int copied = 0;
    try {
        SqliteDatabase source(path, SQLITE_OPEN_READONLY);
        // Read the tables even when a table's own entry points past the end of a cut file; the
        // connection only reads, so the schema's checks are not needed to keep anything safe.
        source.exec("PRAGMA writable_schema = ON");
        for (const TableDefinition* table :
             {&UserInfoService::Mapping().table, &GameLevelService::Mapping().table, &CharacterService::Mapping().table,
              &BoughtLevelService::Mapping().table}) {
            try {
                copied += copyTable(source, into, *table);
            } catch (const std::exception&) {
                // Nothing of this table can be read; the others may still be.
                table->Ensure(into);
            }
        }
    } catch (const std::exception&) {
    }
    return copied;
}
