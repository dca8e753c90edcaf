// Plain text out of the record; nothing here writes a file.
#include "storage/ProgressExport.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"
#include "storage/RecordLog.h"

namespace {
const char* const kHeader = "kind,time,game,operation,level,asked,given,right,millis,stars,coins,score,mistakes";
} // namespace

ProgressExport::Rows ProgressExport::Read(SqliteDatabase& db, std::int64_t since) {
    return {RecordLog::Answers(db, since), RecordLog::Runs(db, since)};
}

std::string ProgressExport::Time(std::int64_t at) {
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::to_string(at);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<std::int64_t> ProgressExport::ParseDate(const std::string& date) {
    int y = 0, m = 0, d = 0;
    char end = 0;
    if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &end) != 3) return std::nullopt;
    if (y < 1970 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // mktime rolls 31 February over into March: such a date is no date.
    if (t == -1 || local.tm_mday != d || local.tm_mon != m - 1) return std::nullopt;
    return static_cast<std::int64_t>(t);
}

std::string ProgressExport::CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string ProgressExport::Csv(const Rows& rows) {
    // The byte order mark makes spreadsheets read the Turkish letters as UTF-8.
    std::string out = "\xEF\xBB\xBF";
    out += kHeader;
    out += "\r\n";
    for (const AnswerRecord& a : rows.answers)
        out += "answer," + Time(a.At) + "," + toString(a.GameTypeId) + "," + toString(a.OperationTypeId) + "," +
               std::to_string(a.Level) + "," + CsvField(a.Asked) + "," + CsvField(a.Given) + "," +
               (a.Right ? "1" : "0") + "," + std::to_string(a.Millis) + ",,,,\r\n";
    for (const RunRecord& r : rows.runs)
        out += "run," + Time(r.At) + "," + toString(r.GameTypeId) + "," + toString(r.OperationTypeId) + "," +
               std::to_string(r.Level) + ",,,," + std::to_string(r.Millis) + "," + std::to_string(r.Stars) + "," +
               std::to_string(r.Coins) + "," + std::to_string(r.Score) + "," + std::to_string(r.Mistakes) + "\r\n";
    return out;
}

std::string ProgressExport::Json(const Rows& rows) {
    using nlohmann::json;
    json answers = json::array(), runs = json::array();
    for (const AnswerRecord& a : rows.answers)
        answers.push_back({{"time", Time(a.At)},
                           {"at", a.At},
                           {"game", toString(a.GameTypeId)},
                           {"operation", toString(a.OperationTypeId)},
                           {"level", a.Level},
                           {"asked", a.Asked},
                           {"given", a.Given},
                           {"right", a.Right},
                           {"millis", a.Millis}});
    for (const RunRecord& r : rows.runs)
        runs.push_back({{"time", Time(r.At)},
                        {"at", r.At},
                        {"game", toString(r.GameTypeId)},
                        {"operation", toString(r.OperationTypeId)},
                        {"level", r.Level},
                        {"stars", r.Stars},
                        {"coins", r.Coins},
                        {"score", r.Score},
                        {"mistakes", r.Mistakes},
                        {"millis", r.Millis}});
    return json{{"answers", answers}, {"runs", runs}}.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}
