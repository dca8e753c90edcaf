// Rows of the record: plain columns, values bound, the cap kept by row identity.
#include "storage/RecordLog.h"

#include "storage/SaveTables.h"
#include "storage/SqliteDatabase.h"
#include "storage/SqliteStatement.h"
#include "storage/TableDefinition.h"

namespace {
bool hasTable(SqliteDatabase& db, const TableDefinition& table) {
    SqliteStatement find = db.prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
    find.bind(1, table.table());
    return find.step();
}
} // namespace

void RecordLog::Ensure(SqliteDatabase& db) {
    SaveTables::AnswerLog().Ensure(db);
    SaveTables::RunLog().Ensure(db);
}

void RecordLog::Append(SqliteDatabase& db, const std::vector<AnswerRecord>& answers,
                       const std::optional<RunRecord>& run) {
    if (answers.empty() && !run) return;
    Ensure(db);
    if (!answers.empty()) {
        SqliteStatement insert = db.prepare(SaveTables::AnswerLog().InsertSql());
        for (const AnswerRecord& a : answers) {
            insert.bind(1, static_cast<long long>(a.At))
                .bind(2, static_cast<int>(a.GameTypeId))
                .bind(3, static_cast<int>(a.OperationTypeId))
                .bind(4, a.Level)
                .bind(5, a.Asked)
                .bind(6, a.Given)
                .bind(7, a.Right ? 1 : 0)
                .bind(8, static_cast<long long>(a.Millis));
            insert.run();
            insert.reset();
        }
        // Row identities only grow, so the newest kMaxAnswers are those above this line.
        SqliteStatement trim =
            db.prepare("DELETE FROM \"AnswerLog\" WHERE \"Id\" <= (SELECT max(\"Id\") FROM \"AnswerLog\") - ?");
        trim.bind(1, kMaxAnswers);
        trim.run();
    }
    if (run) {
        SqliteStatement insert = db.prepare(SaveTables::RunLog().InsertSql());
        insert.bind(1, static_cast<long long>(run->At))
            .bind(2, static_cast<int>(run->GameTypeId))
            .bind(3, static_cast<int>(run->OperationTypeId))
            .bind(4, run->Level)
            .bind(5, run->Stars)
            .bind(6, run->Coins)
            .bind(7, run->Score)
            .bind(8, run->Mistakes)
            .bind(9, static_cast<long long>(run->Millis));
        insert.run();
    }
}

std::vector<AnswerRecord> RecordLog::Answers(SqliteDatabase& db, std::int64_t since) {
    std::vector<AnswerRecord> rows;
    if (!hasTable(db, SaveTables::AnswerLog())) return rows;
    SqliteStatement select = db.prepare(SaveTables::AnswerLog().SelectSql("WHERE \"At\" >= ?"));
    select.bind(1, static_cast<long long>(since));
    while (select.step()) {
        AnswerRecord a;
        a.At = select.columnInt64(1);
        a.GameTypeId = static_cast<EnumGameType>(select.columnInt(2));
        a.OperationTypeId = static_cast<EnumOperationType>(select.columnInt(3));
        a.Level = select.columnInt(4);
        a.Asked = select.columnText(5);
        a.Given = select.columnText(6);
        a.Right = select.columnInt(7) != 0;
        a.Millis = select.columnInt64(8);
        rows.push_back(std::move(a));
    }
    return rows;
}

std::vector<RunRecord> RecordLog::Runs(SqliteDatabase& db, std::int64_t since) {
    std::vector<RunRecord> rows;
    if (!hasTable(db, SaveTables::RunLog())) return rows;
    SqliteStatement select = db.prepare(SaveTables::RunLog().SelectSql("WHERE \"At\" >= ?"));
    select.bind(1, static_cast<long long>(since));
    while (select.step()) {
        RunRecord r;
        r.At = select.columnInt64(1);
        r.GameTypeId = static_cast<EnumGameType>(select.columnInt(2));
        r.OperationTypeId = static_cast<EnumOperationType>(select.columnInt(3));
        r.Level = select.columnInt(4);
        r.Stars = select.columnInt(5);
        r.Coins = select.columnInt(6);
        r.Score = select.columnInt(7);
        r.Mistakes = select.columnInt(8);
        r.Millis = select.columnInt64(9);
        rows.push_back(r);
    }
    return rows;
}
