// One transaction per result, and the results kept for later.
#include "storage/ResultStore.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "model/Saturating.h"
#include "storage/DatabaseFile.h"
#include "storage/GameLevelService.h"
#include "storage/LockWait.h"
#include "storage/PendingResults.h"
#include "storage/RecordLog.h"
#include "storage/UserInfoService.h"

namespace {
struct KeptResults {
    // Results belong to the file they were earned with; another data folder does not take them.
    std::string path;
    std::deque<RunResult> results;
    bool reported = false;
    // Why the last of them could not be stored.
    std::string why;
    // The side file is read once for each data file; its results come first, `fromSideFile`
    // of them, stored together under its token.
    std::string sideFileReadFor;
    std::size_t fromSideFile = 0;
    std::int32_t token = 0;
};
KeptResults& kept() {
    static KeptResults k;
    return k;
}

// New players start with this much gold (GameManager does the same for a fresh database).
constexpr int kNewPlayerGold = 100;

/// Writes one result, its answers and its run inside the open transaction; fills `record` with
/// the stored level row.
void write(SqliteDatabase& db, const RunResult& r, GameLevel* record) {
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
    RecordLog::Append(db, r.answers, r.run);
}

/// `work` in one transaction; throws, with nothing written, when it cannot be done.
void inTransaction(const std::function<void(SqliteDatabase&)>& work) {
    SqliteDatabase& db = DatabaseFile::Open();
    db.exec("BEGIN IMMEDIATE");
    try {
        work(db);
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

void store(const RunResult& r, GameLevel* record) {
    inTransaction([&](SqliteDatabase& db) { write(db, r, record); });
}

/// The side file's results in one transaction that also marks the file as stored in the
/// database's header (user_version, which the game uses for nothing else); a file whose mark
/// is there already was stored before its removal was cut short, and is not added again.
void storeSideFile(const KeptResults& k) {
    inTransaction([&](SqliteDatabase& db) {
        SqliteStatement mark = db.prepare("PRAGMA user_version");
        if (mark.step() && mark.columnInt(0) == k.token) return;
        for (std::size_t i = 0; i < k.fromSideFile; ++i) write(db, k.results[i], nullptr);
        // The token is the game's own number, never a value from a run.
        db.exec("PRAGMA user_version = " + std::to_string(k.token));
    });
}

void readSideFile(KeptResults& k, const std::string& path) {
    if (k.sideFileReadFor == path) return;
    k.sideFileReadFor = path;
    std::optional<PendingResults::Batch> batch = PendingResults::Read();
    if (!batch || batch->results.empty()) return;
    k.path = path;
    k.fromSideFile = batch->results.size();
    k.token = batch->token;
    k.results.insert(k.results.begin(), batch->results.begin(), batch->results.end());
}

struct Patience {
    explicit Patience(bool on) { LockWait::SetPatient(on); }
    ~Patience() { LockWait::SetPatient(false); }
};
} // namespace

bool ResultStore::Flush(bool patient) {
    KeptResults& k = kept();
    const std::string path = DatabaseFile::Path();
    if (!k.results.empty() && k.path != path) {
        eng::Log::error("Dropped " + std::to_string(k.results.size()) + " results kept for " + k.path);
        k = KeptResults{};
    }
    readSideFile(k, path);
    if (k.results.empty()) return true;
    Patience patience(patient);
    const std::size_t waiting = k.results.size();
    // Results of an earlier run wait for the file itself: stored in memory they would be lost.
    std::size_t parked = 0;
    try {
        DatabaseFile::Open();
        if (k.fromSideFile > 0 && DatabaseFile::InMemory()) {
            parked = k.fromSideFile;
        } else if (k.fromSideFile > 0) {
            storeSideFile(k);
            PendingResults::Remove();
            k.results.erase(k.results.begin(), k.results.begin() + static_cast<std::ptrdiff_t>(k.fromSideFile));
            k.fromSideFile = 0;
        }
        while (k.results.size() > parked) {
            store(k.results[parked], nullptr);
            k.results.erase(k.results.begin() + static_cast<std::ptrdiff_t>(parked));
        }
    } catch (const std::exception& e) {
        k.why = e.what();
        if (!k.reported) eng::Log::error("Kept results still cannot be stored: " + k.why);
        k.reported = true;
        return false;
    }
    if (waiting > parked) eng::Log::info("Stored " + std::to_string(waiting - parked) + " kept results");
    k.reported = false;
    return parked == 0;
}

bool ResultStore::Save(const RunResult& result, GameLevel* record) {
    KeptResults& k = kept();
    const bool earlierStored = Flush();
    // Only an earlier run's results, parked while the file is unusable, let this one go to memory.
    if (earlierStored || (k.results.size() == k.fromSideFile && DatabaseFile::InMemory())) {
        try {
            store(result, record);
            return earlierStored;
        } catch (const std::exception& e) {
            k.why = e.what();
            eng::Log::error("Cannot store the level result now (" + k.why + "); kept it to store at the next chance");
            k.reported = true;
        }
    }
    k.path = DatabaseFile::Path();
    k.results.push_back(result);
    return false;
}

void ResultStore::AtExit() {
    Flush(true);
    KeptResults& k = kept();
    if (k.results.empty() || k.path != DatabaseFile::Path()) return;
    if (!PendingResults::Write(k.results)) return;
    const std::size_t n = k.results.size();
    eng::Log::error(std::to_string(n) + (n == 1 ? " level result" : " level results") + " could not be stored in " +
                    k.path + (k.why.empty() ? "" : " (" + k.why + ")") + "; kept in " + PendingResults::Path() + " to store at the next start");
    // They live in the side file now, and the next Flush takes them from there, as a next start would.
    k = KeptResults{};
}

std::size_t ResultStore::Kept() { return kept().results.size(); }
