// Generic repository over one record type and its table. Every operation runs on the run's one
// connection (DatabaseFile::Open) and, outside a transaction, is on disk when it returns.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "storage/DatabaseFile.h"
#include "storage/SqliteError.h"
#include "storage/TableMapping.h"

template <class T>
class BaseService {
public:
    virtual ~BaseService() = default;

    /// The connection to "Numzo.db", opened (and the file seeded when missing) on first use.
    static SqliteDatabase& OpenConnection() { return DatabaseFile::Open(); }

    /// Makes sure the record's table exists with all its columns.
    virtual void CreateDB() {
        SqliteDatabase& db = OpenConnection();
        mapping_.table.Ensure(db);
    }

    /// Stores `model` as a new row and gives it the row's Id; returns the rows added.
    virtual int Create(T& model) = 0;
    virtual std::vector<std::shared_ptr<T>> List(const T& model) = 0;
    /// One record, or nullptr when there is none.
    virtual std::shared_ptr<T> Get(int Id) = 0;
    virtual bool Delete(int Id) = 0;
    virtual bool Update(const T& model) = 0;

protected:
    explicit BaseService(const TableMapping<T>& mapping) : mapping_(mapping) {}

    /// Inserts every field but Id; SQLite picks the next Id, which is written back into
    /// `model` so that a later update of the same record finds its row.
    int Insert(T& model) {
        SqliteDatabase& db = OpenConnection();
        SqliteStatement insert = db.prepare(mapping_.table.InsertSql());
        mapping_.bind(insert, model);
        insert.run();
        if (mapping_.id) model.*mapping_.id = static_cast<int>(db.lastInsertRowId());
        return db.changes();
    }

    /// Writes every field but Id into the row with the record's Id (none when it matches no row).
    void UpdateRow(const T& model) {
        SqliteDatabase& db = OpenConnection();
        SqliteStatement update = db.prepare(mapping_.table.UpdateSql());
        mapping_.bind(update, model);
        update.bind(update.parameterCount(), model.*mapping_.id);
        update.run();
    }

    /// The rows that pass `filter` (SQL with "?" placeholders, filled from `values` in
    /// order), in ascending row identity; at most `limit` rows when it is positive.
    /// While another program holds the file locked, the rows come from a look at the file past
    /// the lock (DatabaseFile::Snapshot), so the menus show what is stored rather than nothing.
    std::vector<std::shared_ptr<T>> Select(const std::string& filter = "", std::initializer_list<int> values = {},
                                           int limit = 0) {
        try {
            return SelectIn(OpenConnection(), filter, values, limit);
        } catch (const SqliteError& e) {
            if (!e.locked()) throw;
            std::unique_ptr<SqliteDatabase> snapshot = DatabaseFile::Snapshot();
            if (!snapshot) throw;
            try {
                return SelectIn(*snapshot, filter, values, limit);
            } catch (const SqliteError&) {
                throw e;
            }
        }
    }

private:
    std::vector<std::shared_ptr<T>> SelectIn(SqliteDatabase& db, const std::string& filter,
                                             std::initializer_list<int> values, int limit) {
        SqliteStatement select = db.prepare(mapping_.table.SelectSql(filter));
        int index = 1;
        for (int v : values) select.bind(index++, v);
        std::vector<std::shared_ptr<T>> rows;
        while ((limit <= 0 || static_cast<int>(rows.size()) < limit) && select.step())
            rows.push_back(std::make_shared<T>(mapping_.read(select)));
        return rows;
    }

    const TableMapping<T>& mapping_;
};
