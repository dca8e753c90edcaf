// How one record type maps onto its table: the table's shape (one of SaveTables) and the
// functions that move a record's fields into statement parameters and out of a result row.
#pragma once
#include "storage/SqliteStatement.h"
#include "storage/TableDefinition.h"

template <class T>
struct TableMapping {
    const TableDefinition& table;
    /// Binds every field but Id, in column order, from parameter 1 on.
    void (*bind)(SqliteStatement& statement, const T& record);
    /// Reads a row selected by `table.SelectSql()` (Id first when the table has one).
    T (*read)(const SqliteStatement& row);
    /// The record's Id field; nullptr for a record without one.
    int T::*id;
};
