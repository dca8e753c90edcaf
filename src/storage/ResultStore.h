// Storing what a level run earned: the level's best stars and score and the run's gold and score
// on the user row go in one transaction, so a run is stored whole or not at all. A result the
// database cannot take now is kept in memory and written at the next chance, and one still
// unstored when the game ends is kept in a side file until the next start.
#pragma once
#include <cstddef>

#include "model/GameLevel.h"
#include "storage/RunResult.h"

class ResultStore {
public:
    /// Writes the results kept from before, then `result`. The level row is the stored row of
    /// that level raised to the better stars and score (a new row when there is none), and
    /// `record`, when given, takes its Id and values. True when everything is stored; otherwise
    /// `result` is kept after the others (logged once until they are written) and false.
    static bool Save(const RunResult& result, GameLevel* record = nullptr);
    /// Writes the kept results, oldest first; true when none is left. `patient` waits the whole
    /// busy timeout for a lock (at the end of a run), else a recent wait that ran out is trusted.
    static bool Flush(bool patient = false);
    /// The last chance at the end of a run: the kept results are written, waiting out a lock,
    /// and those the database still does not take go to the side file (PendingResults), said
    /// in one log line. The next run's first Flush stores the side file's results in one
    /// transaction before any other, and removes the file.
    static void AtExit();
    /// Results waiting to be written, those read from the side file included.
    static std::size_t Kept();
};
