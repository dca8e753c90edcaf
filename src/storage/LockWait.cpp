// The busy handler of the run's connection and its one log line per locked spell.
#include "storage/LockWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/Log.h"

namespace {
using Clock = std::chrono::steady_clock;

// One state serves the whole process, so the timeout and both flags outlive a connection and apply
// to the next one too.
struct State {
    int timeoutMs = 250;
    bool impatient = false;
    bool patient = false;
    Clock::time_point waitStarted;
    Clock::time_point quietUntil;
};
State& state() {
    static State s;
    return s;
}
} // namespace

// Clearing the quiet time lets a new connection wait and log afresh. The handle is passed as the
// handler's argument so that GiveUp can name the file.
void LockWait::Install(sqlite3* db) {
    state().quietUntil = Clock::time_point();
    sqlite3_busy_handler(db, &LockWait::Retry, db);
}

void LockWait::SetTimeoutMs(int milliseconds) { state().timeoutMs = std::max(0, milliseconds); }
int LockWait::TimeoutMs() { return state().timeoutMs; }
void LockWait::SetImpatient(bool impatient) { state().impatient = impatient; }
void LockWait::SetPatient(bool patient) { state().patient = patient; }

// SQLite counts from 0 for each lock it meets, so count 0 starts the clock. Returning 1 makes it
// try again; 0 ends the wait, normally with SQLITE_BUSY.
int LockWait::Retry(void* db, int count) {
    State& s = state();
    const Clock::time_point now = Clock::now();
    if (count == 0) {
        s.waitStarted = now;
        // Impatient wins over patient; patient only lifts the quiet time's ban on waiting.
        if (s.impatient || (!s.patient && now < s.quietUntil)) {
            GiveUp(static_cast<sqlite3*>(db));
            return 0;
        }
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - s.waitStarted).count();
    if (waited >= s.timeoutMs) {
        GiveUp(static_cast<sqlite3*>(db));
        return 0;
    }
    // The sleep never runs past the limit: with 248 of 250 ms waited, it asks for 2 ms, not 5.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(5, s.timeoutMs - waited)));
    return 1;
}

void LockWait::GiveUp(sqlite3* db) {
    State& s = state();
    const Clock::time_point now = Clock::now();
    const bool quietAlready = now < s.quietUntil;
    // Every give-up pushes the quiet time on, even an unlogged one, so repeated failures stay at
    // one log line until a gap of kQuietTime passes.
    s.quietUntil = now + kQuietTime;
    if (quietAlready) return;
    const char* file = sqlite3_db_filename(db, "main");
    eng::Log::error(std::string("Database ") + (file && *file ? file : "(no file)") +
                    " is locked by another program; going on without it for now");
}
