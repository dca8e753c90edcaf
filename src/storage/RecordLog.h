// The record a parent reads back: one row per answer a child gave and one per finished level
// run, in the tables "AnswerLog" and "RunLog". A run's rows go in with its result, inside the
// caller's transaction, and only the newest kMaxAnswers answers are kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/AnswerRecord.h"
#include "model/RunRecord.h"

class SqliteDatabase;

class RecordLog {
public:
    /// Answer rows kept at most; the oldest go in the write that passes it.
    static constexpr long long kMaxAnswers = 100'000;

    /// Creates both tables when missing (and adds any column an older file lacks).
    static void Ensure(SqliteDatabase& db);

    /// Adds `answers` and `run` (when given) inside the open transaction, then drops the oldest
    /// answers past kMaxAnswers; throws SqliteError, leaving the transaction to the caller.
    static void Append(SqliteDatabase& db, const std::vector<AnswerRecord>& answers,
                       const std::optional<RunRecord>& run);

    /// The rows given at or after `since` (seconds since the epoch), oldest first; none when
    /// the file has no such table.
    static std::vector<AnswerRecord> Answers(SqliteDatabase& db, std::int64_t since = 0);
    static std::vector<RunRecord> Runs(SqliteDatabase& db, std::int64_t since = 0);
};
