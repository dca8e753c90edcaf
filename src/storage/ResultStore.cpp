// One transaction per result, and the results kept for later.
#include "storage/ResultStore.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "model/Saturating.h"
#include "storage/DatabaseFile.h"
#include "storage/GameLevelService.h"
#include "storage/LockWait.h"
#include "storage/UserInfoService.h"

namespace {
struct KeptResults {
    // Results belong to the file they were earned with; another data folder does not take them.
    std::string path;
    std::deque<RunResult> results;
    bool reported = false;
};
KeptResults& kept() {
    static KeptResults k;
    return k;
}

// New players start with this much gold (GameManager does the same for a fresh database).
constexpr int kNewPlayerGold = 100;

/// Writes one result inside the open transaction; fills `record` with the stored level row.
void write(const RunResult& r, GameLevel* record) {
    if (r.level.StarCount >= 1) {
        GameLevelService levels;
        GameLevel query = r.level;
        auto rows = levels.List(query);
        GameLevel row = r.level;
        if (!rows.empty()) {
            row = *rows.front();
            row.StarCount = std::max(row.StarCount, r.level.StarCount);
            row.BestScore = std::max(row.BestScore, r.level.BestScore);
            levels.Update(row);
        } else {
            row.Id = 0;
            levels.Create(row);
        }
        if (record) {
            record->Id = row.Id;
            record->StarCount = row.StarCount;
            record->BestScore = row.BestScore;
        }
    }
    UserInfoService users;
    auto user = users.Get(0);
    if (!user) {
        // The user row is gone from the file: start one as a new player's, with this run on it.
        eng::Log::error("No user row to add the run's gold and score to; made a new one");
        user = std::make_shared<UserInfo>();
        user->Gold = kNewPlayerGold;
        users.Create(*user);
    }
    user->Gold = Saturating::add(user->Gold, r.coin);
    user->TotalScore = Saturating::add(user->TotalScore, r.score);
    if (r.hasVolumes) {
        user->SoundVolume = r.soundVolume;
        user->MusicVolume = r.musicVolume;
    }
    users.Update(*user);
}

/// One result in one transaction; throws, with nothing written, when it cannot be stored.
void store(const RunResult& r, GameLevel* record) {
    SqliteDatabase& db = DatabaseFile::Open();
    db.exec("BEGIN IMMEDIATE");
    try {
        write(r, record);
        db.exec("COMMIT");
    } catch (...) {
        try {
            db.exec("ROLLBACK");
        } catch (const std::exception&) {
            // SQLite rolled back by itself already.
        }
        throw;
    }
}

struct Patience {
    explicit Patience(bool on) { LockWait::SetPatient(on); }
    ~Patience() { LockWait::SetPatient(false); }
};
} // namespace

bool ResultStore::Flush(bool patient) {
    KeptResults& k = kept();
    if (k.results.empty()) return true;
    const std::string path = DatabaseFile::Path();
    if (k.path != path) {
        eng::Log::error("Dropped " + std::to_string(k.results.size()) + " results kept for " + k.path);
        k = KeptResults{};
        return true;
    }
    Patience patience(patient);
    const std::size_t waiting = k.results.size();
    try {
        while (!k.results.empty()) {
            store(k.results.front(), nullptr);
            k.results.pop_front();
        }
    } catch (const std::exception& e) {
        if (!k.reported) eng::Log::error("Kept results still cannot be stored: " + std::string(e.what()));
        k.reported = true;
        return false;
    }
    eng::Log::info("Stored " + std::to_string(waiting) + " kept results");
    k.reported = false;
    return true;
}

bool ResultStore::Save(const RunResult& result, GameLevel* record) {
    KeptResults& k = kept();
    if (Flush()) {
        try {
            store(result, record);
            return true;
        } catch (const std::exception& e) {
            eng::Log::error("Cannot store the level result now (" + std::string(e.what()) +
                            "); kept it to store at the next chance");
            k.reported = true;
        }
    }
    k.path = DatabaseFile::Path();
    k.results.push_back(result);
    return false;
}

std::size_t ResultStore::Kept() { return kept().results.size(); }
