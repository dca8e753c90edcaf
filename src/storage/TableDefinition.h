// The shape of one table: its name and its columns in record order. Builds the SQL text
// from these fixed names only; values always go in as bound parameters.
#pragma once
#include <string>
#include <vector>

class SqliteDatabase;

class TableDefinition {
public:
    enum class ColumnType { Integer, Float, Text };
    struct Column {
        std::string name;
        ColumnType type;
    };

    /// `columns` excludes `Id`; `hasId` adds the integer autoincrement key "Id" in front.
    TableDefinition(std::string table, std::vector<Column> columns, bool hasId);

    const std::string& table() const { return table_; }
    bool hasId() const { return hasId_; }
    /// The column names in table order, "Id" first when the table has one.
    std::vector<std::string> ColumnNames() const;

    /// Creates the table when it is missing; otherwise adds each column it lacks.
    void Ensure(SqliteDatabase& db) const;

    /// "INSERT INTO T (c1, ...) VALUES (?, ...)" over every column but Id.
    std::string InsertSql() const;
    /// "UPDATE T SET c1 = ?, ... WHERE Id = ?"; the Id is the last parameter.
    std::string UpdateSql() const;
    /// "SELECT [Id,] c1, ... FROM T" followed by `rest` (a filter with "?" placeholders),
    /// rows in ascending row identity.
    std::string SelectSql(const std::string& rest = "") const;

private:
    static std::string Quote(const std::string& name);
    static const char* TypeName(ColumnType type);

    std::string table_;
    std::vector<Column> columns_;
    bool hasId_;
};
