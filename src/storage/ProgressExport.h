// The record written out for a teacher's spreadsheet or another program: one row per answer and
// one per finished run, as CSV (UTF-8 with a header) or as JSON. Times are local.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/AnswerRecord.h"
#include "model/RunRecord.h"

class SqliteDatabase;

class ProgressExport {
public:
    struct Rows {
        std::vector<AnswerRecord> answers;
        std::vector<RunRecord> runs;
    };

    /// The rows of `db` at or after `since` (seconds since the epoch).
    static Rows Read(SqliteDatabase& db, std::int64_t since = 0);

    /// The header, then the answers and the runs, each oldest first; a field with a comma, a
    /// quote or a line break is quoted, its quotes doubled.
    static std::string Csv(const Rows& rows);
    /// {"answers": [...], "runs": [...]}.
    static std::string Json(const Rows& rows);

    /// "2027-01-02 18:31:36" in local time.
    static std::string Time(std::int64_t at);
    /// Local midnight of "YYYY-MM-DD" as seconds since the epoch; none for anything else.
    static std::optional<std::int64_t> ParseDate(const std::string& date);
    /// A field as CSV writes it.
    static std::string CsvField(const std::string& text);
};
