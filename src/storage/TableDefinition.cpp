// SQL text for a table from its definition, and the create-or-migrate step.
#include "storage/TableDefinition.h"

#include <set>
#include <utility>

#include "storage/SqliteDatabase.h"

namespace {
// Folds ASCII letters only, which is how SQLite itself compares column names, and does not depend
// on the locale.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}
} // namespace

TableDefinition::TableDefinition(std::string table, std::vector<Column> columns, bool hasId)
    : table_(std::move(table)), columns_(std::move(columns)), hasId_(hasId) {}

// Same order as the columns of SelectSql(), so a position here is also the column index in a
// selected row.
std::vector<std::string> TableDefinition::ColumnNames() const {
    std::vector<std::string> names;
    if (hasId_) names.push_back("Id");
    for (const Column& c : columns_) names.push_back(c.name);
    return names;
}

// Nothing inside the name is escaped, so a name must not contain a double quote.
std::string TableDefinition::Quote(const std::string& name) { return "\"" + name + "\""; }

const char* TableDefinition::TypeName(ColumnType type) {
    switch (type) {
    case ColumnType::Integer: return "integer";
    case ColumnType::Float: return "float";
    case ColumnType::Text: return "text";
    }
    // Reached only by a value outside the enumeration.
    return "integer";
}

// Runs on every kind of file: a missing table is created whole, and an existing one only gains
// columns. Columns are never removed or retyped, and a missing Id is not added. Rows that were
// there before hold NULL in an added column, which reads as 0 or empty text.
void TableDefinition::Ensure(SqliteDatabase& db) const {
    std::string create = "CREATE TABLE IF NOT EXISTS " + Quote(table_) + " (";
    bool first = true;
    if (hasId_) {
        // This exact form makes Id another name for the rowid, so ordering by rowid is ordering by
        // Id; autoincrement keeps the Ids of deleted rows from being given out again.
        create += "\"Id\" integer primary key autoincrement not null";
        first = false;
    }
    for (const Column& c : columns_) {
        if (!first) create += ", ";
        create += Quote(c.name) + " " + TypeName(c.type);
        first = false;
    }
    db.exec(create + ")");

    // An older file may have the table without some of the columns.
    std::set<std::string> present;
    SqliteStatement info = db.prepare("SELECT name FROM pragma_table_info(?)");
    info.bind(1, table_);
    while (info.step()) present.insert(lower(info.columnText(0)));
    // Names are compared in lower case because SQLite would reject adding "AppRank" beside an
    // existing "apprank" as a duplicate. For a table just created above, this loop finds nothing
    // to add.
    for (const Column& c : columns_)
        if (!present.count(lower(c.name)))
            db.exec("ALTER TABLE " + Quote(table_) + " ADD COLUMN " + Quote(c.name) + " " + TypeName(c.type));
}

// Parameter n is the nth entry of `columns_`. Id is left out so that SQLite assigns it.
std::string TableDefinition::InsertSql() const {
    std::string names, marks;
    for (const Column& c : columns_) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += Quote(c.name);
        marks += "?";
    }
    return "INSERT INTO " + Quote(table_) + " (" + names + ") VALUES (" + marks + ")";
}

// Id comes after all columns, so its parameter number is the column count plus one: 7 for the six
// columns of UserInfo.
std::string TableDefinition::UpdateSql() const {
    std::string sets;
    for (const Column& c : columns_) {
        if (!sets.empty()) sets += ", ";
        sets += Quote(c.name) + " = ?";
    }
    return "UPDATE " + Quote(table_) + " SET " + sets + " WHERE \"Id\" = ?";
}

// `rest` lands between the table name and ORDER BY, so it can be a WHERE clause but cannot bring
// its own ORDER BY or LIMIT. With an Id, the first defined column is at row index 1, not 0.
std::string TableDefinition::SelectSql(const std::string& rest) const {
    std::string names = hasId_ ? "\"Id\"" : "";
    for (const Column& c : columns_) {
        if (!names.empty()) names += ", ";
        names += Quote(c.name);
    }
    std::string sql = "SELECT " + names + " FROM " + Quote(table_);
    if (!rest.empty()) sql += " " + rest;
    return sql + " ORDER BY rowid";
}
