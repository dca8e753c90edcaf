// Test helper: direct sqlite3 access that bypasses the code under test, to prepare files
// and to check what really reached the disk.
#pragma once
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in " + sql);
        }
    }

    /// Every row of `sql` with `params` bound in order, each column as text ("" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql, const std::vector<std::string>& params = {}) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql);
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::vector<std::string>> result;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            result.push_back(row);
        }
        sqlite3_finalize(stmt);
        return result;
    }

    /// The single number that `sql` returns.
    long long number(const std::string& sql, const std::vector<std::string>& params = {}) {
        return std::stoll(rows(sql, params).at(0).at(0));
    }

    /// Column names and declared types (upper case) of `table`, in order.
    std::vector<std::vector<std::string>> columns(const std::string& table) {
        return rows("SELECT name, upper(type) FROM pragma_table_info(?)", {table});
    }

private:
    sqlite3* db_ = nullptr;
};
