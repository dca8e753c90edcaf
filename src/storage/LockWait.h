// How the run's connection waits while another program holds the database locked: up to the
// busy timeout, not at all while the file is being opened (the first frame must not wait), and
// not again for a while once a wait ran out, so a locked file costs one wait, not one per call.
#pragma once
#include <chrono>

struct sqlite3;

class LockWait {
public:
    /// Makes `db` wait by these rules (and forgets an earlier wait that ran out).
    static void Install(sqlite3* db);

    static void SetTimeoutMs(int milliseconds);
    static int TimeoutMs();

    /// While impatient, a lock fails the call at once.
    static void SetImpatient(bool impatient);
    /// While patient, every call waits the whole timeout, even right after a wait ran out
    /// (writing what is left at the end of a run).
    static void SetPatient(bool patient);

    /// After a wait ran out, calls give up at once for this long.
    static constexpr std::chrono::seconds kQuietTime{3};

private:
    static int Retry(void* db, int count);
    static void GiveUp(sqlite3* db);
};
