// The work of the statement running now: how many virtual-machine operations it may take before
// SQLite stops it, and the trace of every SQL text handed to SQLite. Connections and statements
// both start work here, so neither has to reach into the other.
#pragma once
#include <functional>
#include <string>

struct sqlite3;

class SqliteWork {
public:
    /// Virtual-machine operations one statement step (or one exec) may take before it stops
    /// with SQLITE_INTERRUPT: far past what the game's own statements need on its small tables.
    static constexpr long long kBudget = 5'000'000;

    /// Bounds every statement run on `db` by kBudget from its latest Begin on.
    static void Watch(sqlite3* db);
    /// Starts the budget of a new step, prepare or exec.
    static void Begin();

    /// Hands every SQL text prepared or run from now on, as written, to `trace` (empty: none);
    /// for debugging, and for tests that hold statements to bound parameters.
    static void SetTrace(std::function<void(const std::string& sql)> trace);
    /// Passes `sql` to the trace, when there is one.
    static void Traced(const std::string& sql);
};
