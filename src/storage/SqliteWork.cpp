// One work count and one trace for every connection.
#include "storage/SqliteWork.h"

#include <sqlite3.h>

#include <utility>

namespace {
std::function<void(const std::string&)>& trace() {
    static std::function<void(const std::string&)> t;
    return t;
}

// Work done by the statement step running now, in units of kOpsPerCheck operations. The game
// runs its statements on one thread, one step at a time, so one count serves every connection.
long long workDone = 0;
constexpr int kOpsPerCheck = 1000;

int stopRunaway(void*) { return ++workDone * kOpsPerCheck > SqliteWork::kBudget ? 1 : 0; }
} // namespace

void SqliteWork::Watch(sqlite3* db) { sqlite3_progress_handler(db, kOpsPerCheck, &stopRunaway, nullptr); }

void SqliteWork::Begin() { workDone = 0; }

void SqliteWork::SetTrace(std::function<void(const std::string& sql)> t) { trace() = std::move(t); }

void SqliteWork::Traced(const std::string& sql) {
    if (trace()) trace()(sql);
}
