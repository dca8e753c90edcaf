// One run's outcome as it is stored: what ResultStore writes in one transaction, and what the
// side file of unstored results (PendingResults) keeps until the next start.
#pragma once
#include <optional>
#include <vector>

#include "model/AnswerRecord.h"
#include "model/GameLevel.h"
#include "model/RunRecord.h"

struct RunResult {
    /// The level's row as the run leaves it (game kind, operation, level, stars, best score);
    /// nothing is stored for the level when StarCount is 0.
    GameLevel level;
    /// Added to the user row's gold and total score, stopping at the bounds of their type.
    int coin = 0;
    int score = 0;
    /// Written to the user row when set.
    bool hasVolumes = false;
    float soundVolume = 0.0f;
    float musicVolume = 0.0f;
    /// The run's answers and its summary for the parents' view, stored with the rest.
    std::vector<AnswerRecord> answers;
    std::optional<RunRecord> run;
};
