// The side file "Numzo.pending.json" beside the database: level results that the database would
// not take before the game ended, kept there to be stored at the next start.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "storage/RunResult.h"

class PendingResults {
public:
    static constexpr const char* FileName = "Numzo.pending.json";

    struct Batch {
        /// Marks the batch in the database once it is stored, so a batch whose file outlived
        /// its storing (a kill in between) is not counted twice.
        std::int32_t token = 0;
        std::deque<RunResult> results;
    };

    /// The data folder, "/" and FileName.
    static std::string Path();

    /// The results of the side file; nothing when there is none. One that is not a plain file
    /// is left alone, and one that does not read as results is moved aside as ".corrupt"
    /// (each logged).
    static std::optional<Batch> Read();
    /// Puts `results` in the side file, in place of what it held, under a new token; false
    /// (logged) when the file cannot be written.
    static bool Write(const std::deque<RunResult>& results);
    static void Remove();
};
