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

#include "storage/SaveTables.h"
#include "storage/SqliteDatabase.h"
#include "storage/SqliteError.h"
#include "storage/SqliteStatement.h"
#include "storage/TableDefinition.h"

namespace {

struct Cell {
    int type = SQLITE_NULL;
    long long integer = 0;
    double real = 0;
    std::string text;
};
using Row = std::vector<Cell>;
using Rows = std::map<long long, Row>;

// Row ids tried one by one in all the file's tables together, so a file full of noise cannot keep
// a start busy (a probe is a few microseconds).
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

/// Reads a table in row id order up to the first damage, then tries the ids after it one by one,
/// up to where the table is known to end. A scan that fails costs far more than a probe, so after
/// damage the rows are taken by probing, with a scan tried again only now and then.
class TableReader {
public:
    TableReader(SqliteDatabase& source, const std::string& table, const std::vector<std::string>& columns,
                long long& probesLeft)
        : source_(source), table_(table), probesLeft_(probesLeft) {
        std::string names = "rowid";
        for (const std::string& c : columns) names += ", " + quote(c);
        select_ = "SELECT " + names + " FROM " + quote(table);
    }

    Rows read() {
        if (scanFrom()) return std::move(rows_);
        if (cursor_ == LLONG_MIN) cursor_ = 0;
        const long long tableEnd = knownEnd();
        // Rows to take by probing before the next scan; doubles while scans read nothing.
        long long wait = 1, skip = 1;
        while (true) {
            const long long end = tableEnd > cursor_ ? tableEnd
                                  : cursor_ > LLONG_MAX - DatabaseSalvage::kProbeAhead
                                      ? LLONG_MAX
                                      : cursor_ + DatabaseSalvage::kProbeAhead;
            bool found = false;
            while (!found && cursor_ < end && probesLeft_ > 0) {
                ++cursor_;
                --probesLeft_;
                found = readOne(cursor_);
            }
            if (!found) break;
            if (--wait > 0) continue;
            const std::size_t before = rows_.size();
            if (scanFrom()) break;
            skip = rows_.size() > before ? 1 : std::min(skip * 2, 1LL << 20);
            wait = skip;
        }
        return std::move(rows_);
    }

private:
    void take(const SqliteStatement& row) {
        Row cells;
        for (int c = 1; c < row.columnCount(); ++c) cells.push_back(cellOf(row, c));
        rows_[row.columnInt64(0)] = std::move(cells);
    }

    /// Reads the rows after the cursor in order; false when damage stops it. Ids that do not
    /// rise come from a page of noise and end the scan too.
    bool scanFrom() {
        try {
            if (!scan_) scan_ = std::make_unique<SqliteStatement>(source_.prepare(select_ + " WHERE rowid > ? ORDER BY rowid"));
            scan_->reset();
            scan_->bind(1, cursor_);
            while (scan_->step()) {
                const long long id = scan_->columnInt64(0);
                if (id <= cursor_) return false;
                take(*scan_);
                cursor_ = id;
            }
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
            if (!one_->step() || one_->columnInt64(0) != id) return false;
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

    /// The last row id the table can have, as far as the file still tells, or LLONG_MIN.
    long long knownEnd() {
        const long long highest = number("SELECT max(rowid) FROM " + quote(table_));
        const long long sequence = number("SELECT seq FROM sqlite_sequence WHERE name = ?");
        return std::max(highest, sequence);
    }

    SqliteDatabase& source_;
    std::string table_, select_;
    long long& probesLeft_;
    std::unique_ptr<SqliteStatement> scan_, one_;
    Rows rows_;
    long long cursor_ = LLONG_MIN;
};

int copyTable(SqliteDatabase& source, SqliteDatabase& into, const TableDefinition& table, long long& probesLeft) {
    const std::vector<std::string> columns = columnsIn(source, table);
    const Rows rows = TableReader(source, table.table(), columns, probesLeft).read();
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
    long long probesLeft = kMaxProbes;
    try {
        SqliteDatabase source(path, SQLITE_OPEN_READONLY);
        // Read the tables even when a table's own entry points past the end of a cut file; the
        // connection only reads, so the schema's checks are not needed to keep anything safe.
        source.exec("PRAGMA writable_schema = ON");
        for (const TableDefinition* table :
             {&SaveTables::UserInfo(), &SaveTables::GameLevel(), &SaveTables::Character(), &SaveTables::BoughtLevel(),
              &SaveTables::RunLog(), &SaveTables::AnswerLog()}) {
            try {
                copied += copyTable(source, into, *table, probesLeft);
            } catch (const std::exception&) {
                // Nothing of this table can be read; the others may still be.
                table->Ensure(into);
            }
        }
    } catch (const std::exception&) {
    }
    return copied;
}
