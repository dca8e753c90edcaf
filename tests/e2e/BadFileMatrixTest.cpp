// Every file the game reads, spoiled one at a time: the database, the preferences, the analytics
// file and the packaged font, sounds, pictures and road maps. For each the game binary starts,
// plays a level and ends cleanly; it says what is wrong in one log line naming the file, takes
// the documented fallback and throws away nothing that could be kept.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "storage/JournalImage.h"
#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/LevelPlayer.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Runs the game binary once for each entry of a table of spoiled files and compares what it
// showed, logged and left on disk with that entry's expectations. The table gives each case a
// function that does the damage, a function that names the file expected in the log, limits on the
// number of log lines and a function that checks the result. The test body builds a temporary root
// with a data folder and a linked copy of the assets, applies the damage, and only then starts the
// game. Two screen dumps, the exit code and the error output are collected before the checks run.
// The checks come after the game has closed, because many of them open its database or compare
// files byte for byte.
struct Folders {
    std::string root, data, assets;
    std::string db() const { return data + "/Numzo.db"; }
    std::string asset(const std::string& relative) const { return assets + "/" + relative; }
};

/// What a run showed and left.
struct Outcome {
    // Starts at -1, so a run whose end was never recorded cannot pass for the clean exit code 0.
    int exitCode = -1;
    std::string errors;
    /// The main menu at the start and the screen at the end of the level run.
    json menu, end;
};

struct BadFile {
    std::string name;
    /// Spoils the data folder or the assets (a mirror of the packaged ones) before the start.
    std::function<void(const Folders&)> spoil;
    /// The file the log line must name, and how many lines may name it.
    std::function<std::string(const Folders&)> named;
    int minLines, maxLines;
    /// What must hold after the run: the fallback, and what was kept.
    std::function<void(const Folders&, const Outcome&)> check;
    /// Runs as an ordinary user, where permissions mean something.
    bool asUser = false;
    /// Plays the road game (its maps) instead of a war-game level.
    bool road = false;
    /// Holds the file locked from another connection until the level is won.
    bool locked = false;
    /// Holds it locked until the game has ended.
    bool lockedToTheEnd = false;
};

// A player's file: 345 gold, 6000 points and the first `levels` war levels won (30: addition's
// first 30), on pages of `pageSize` bytes.
void writePlayer(const std::string& file, int levels = 30, int pageSize = 4096) {
    RawDatabase db(file);
    db.exec("PRAGMA page_size = " + std::to_string(pageSize));
    db.exec("CREATE TABLE UserInfo (Id integer primary key autoincrement not null, Gold integer, TotalScore integer,"
            " UserName text, SoundVolume float, MusicVolume float, AppRank integer);"
            "INSERT INTO UserInfo (Gold, TotalScore, UserName, SoundVolume, MusicVolume, AppRank)"
            " VALUES (345, 6000, '', 0, 0, 0);"
            "CREATE TABLE GameLevel (Id integer primary key autoincrement not null, OperationTypeId integer,"
            " GameTypeId integer, StarCount integer, Level integer, BestScore integer);"
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
            std::to_string(levels) +
            ")"
            " INSERT INTO GameLevel (OperationTypeId, GameTypeId, StarCount, Level, BestScore)"
            " SELECT 1 + (x - 1) / 100, 1, 3, 1 + (x - 1) % 100, 500 FROM n;");
}

std::string bytesOf(const std::string& file) { return readFile(file); }

// The stream is a temporary, so the bytes are flushed and the file closed when the statement ends.
// Opening follows a symbolic link, so a linked asset has to be removed before this is called on
// its path.
void write(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Looks only at the top of the data folder and matches the word anywhere in the name, so the exact
// naming of kept copies is left open.
std::vector<std::string> asideFiles(const Folders& f) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(f.data))
        if (e.path().filename().string().find("unreadable") != std::string::npos) out.push_back(e.path().string());
    return out;
}

// Opens its own connection for a single query, which reads what is on disk rather than what the
// game held in memory.
long long stored(const Folders& f, const std::string& sql) { return RawDatabase(f.db()).number(sql); }

// Taken from the menu before the level is played, so it tells what the game read from the file.
// The stored gold, read after the run, includes the reward.
std::string shownGold(const Outcome& o) { return LevelPlayer::textOf(o.menu, "CoinText"); }
bool noticeShown(const Outcome& o) { return LevelPlayer::activeIn(o.menu, "ProgressNotice"); }
// A won level pays 25 coins, which is why stored gold below is the starting amount plus 25, such
// as 100 to 125 or 345 to 370.
bool won(const Outcome& o) { return LevelPlayer::textOf(o.end, "ResultCoinText") == "25"; }

std::string data(const Folders& f, const std::string& name) { return f.data + "/" + name; }
std::string part(const Folders& f) { return f.db() + ".part"; }

/// Something at `path`, a pipe or a dangling link included.
bool present(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
/// A file of its own at `path`, not a link to one.
bool ownFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}
std::size_t filesLike(const Folders& f, const std::string& piece) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(f.data)) n += e.path().filename().string().find(piece) != std::string::npos;
    return n;
}

/// The database cut to `size` bytes of the player's file.
std::function<void(const Folders&)> cutPlayer(std::size_t size) {
    // The size is captured by value because the returned function runs long after this call. With
    // SQLite's usual page of 4096 bytes, 3 * 4096 leaves three whole pages, while 3 * 4096 - 1500
    // = 10788 leaves two pages and 2596 bytes of the third.
    return [size](const Folders& f) {
        writePlayer(f.db());
        write(f.db(), bytesOf(f.db()).substr(0, size));
    };
}

void keptAsideAndStartedFresh(const Folders& f, const Outcome& o, const std::string& before, const std::string& gold) {
    EXPECT_EQ(shownGold(o), gold);
    const auto aside = asideFiles(f);
    // Stops this helper when the count is wrong, so aside[0] below is never read from an empty
    // list.
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept";
    EXPECT_EQ(bytesOf(aside[0]), before) << "byte for byte";
    EXPECT_TRUE(won(o));
}

// Plain text that is neither a SQLite database nor a font, sound or picture, so one constant can
// spoil all of these.
const std::string kGarbage = "these are my notes, not a database\n";

// A view that never stops giving rows, for a table's place or a trigger to read.
const std::string kEndless = "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r)"
                             " SELECT x AS Id, 1 AS OperationTypeId, 1 AS GameTypeId, 3 AS StarCount, x AS Level,"
                             " 0 AS BestScore FROM r";

std::string pending(const Folders& f) { return data(f, "Numzo.pending.json"); }

/// The game started again on the same folder: its main menu once it settled.
json menuOfTheNextStart(const Folders& f) {
    GameSession game(f.data, 4, {"--mute"}, {{}, {"NUMZO_ASSETS=" + f.assets}, false});
    LevelPlayer(game).waitForScene("MainMenu");
    game.run("wait 0.5");
    json menu = game.dump();
    EXPECT_EQ(game.close(), 0) << game.errors();
    return menu;
}

/// The level badge on a main-menu card.
std::string cardLevel(const json& menu, const std::string& card) {
    std::function<std::string(const json&)> badge = [&](const json& o) {
        if (o.value("name", "") == "GameLevel") return o.value("text", "");
        for (const json& c : o["children"])
            if (std::string text = badge(c); !text.empty()) return text;
        return std::string();
    };
    const json* found = findInDump(menu, card);
    return found ? badge(*found) : "";
}

/// The run's result is in the side file, and not in the database.
void keptForTheNextStart(const Folders& f, const Outcome& o) {
    EXPECT_TRUE(won(o));
    EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 345);
    const json side = json::parse(bytesOf(pending(f)));
    ASSERT_EQ(side.at("results").size(), 1u);
    EXPECT_EQ(side["results"][0].value("Coin", 0), 25);
    EXPECT_EQ(side["results"][0].value("Level", 0), 31);
}

std::vector<BadFile> cases() {
    auto dbFile = [](const Folders& f) { return f.db(); };
    auto prefs = [](const Folders& f) { return data(f, "prefs.json"); };
    auto analytics = [](const Folders& f) { return data(f, "analytics.jsonl"); };
    auto journal = [](const Folders& f) { return f.db() + "-journal"; };
    std::vector<BadFile> list{
        {"DatabaseGarbage", [](const Folders& f) { write(f.db(), kGarbage); }, dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) { keptAsideAndStartedFresh(f, o, kGarbage, "100"); }},
        {"DatabaseEmpty", [](const Folders& f) { write(f.db(), ""); }, dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "100");
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 125);
         }},
        {"DatabaseCutAtAPage", cutPlayer(3 * 4096), dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345") << "the readable user row is carried over";
             EXPECT_EQ(asideFiles(f).size(), 1u);
             EXPECT_TRUE(won(o));
         }},
        {"DatabaseCutMidPage", cutPlayer(3 * 4096 - 1500), dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345");
             EXPECT_EQ(asideFiles(f).size(), 1u);
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 370);
         }},
        {"DatabaseOfSmallPagesCutShort",
         [](const Folders& f) {
             // Its level table's last pages are gone, and the header still counts them.
             writePlayer(f.db(), 500, 1024);
             const std::string bytes = bytesOf(f.db());
             write(f.db(), bytes.substr(0, bytes.size() - 1989));
         },
         dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345");
             EXPECT_TRUE(won(o));
             EXPECT_EQ(stored(f, "SELECT count(*) FROM GameLevel"), 427) << "every level row the file still reaches";
             EXPECT_EQ(stored(f, "SELECT min(Id) FROM GameLevel"), 1) << "no row made of noise";
         }},
        {"DatabaseWithAForeignJournal",
         [](const Folders& f) {
             // A run on another file (250 gold, six levels) ended inside a write; then a backup
             // of the player's file was put in its place.
             const std::string other = data(f, "other.db");
             writePlayer(other, 6);
             RawDatabase(other).exec("UPDATE UserInfo SET Gold = 250");
             writePlayer(f.db());
             write(f.db() + "-journal", journalImage(bytesOf(other)));
             fs::remove(other);
         },
         dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345") << "the backup as it is";
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 370);
             EXPECT_EQ(stored(f, "SELECT count(*) FROM GameLevel"), 31) << "its 30 and the one won";
             EXPECT_FALSE(fs::exists(f.db() + "-journal"));
             int kept = 0;
             for (const auto& e : fs::directory_iterator(f.data))
                 kept += e.path().filename().string().find("foreign-journal") != std::string::npos;
             EXPECT_EQ(kept, 1) << "the journal is kept aside";
         }},
        {"DatabaseIsAFolder", [](const Folders& f) { fs::create_directories(f.db() + "/inside"); }, dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(noticeShown(o));
             EXPECT_TRUE(won(o)) << "played in memory";
             EXPECT_TRUE(fs::is_directory(f.db() + "/inside"));
         }},
        {"DatabaseReadOnly",
         [](const Folders& f) {
             writePlayer(f.db());
             chmod(f.db().c_str(), 0444);
         },
         dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(noticeShown(o));
             EXPECT_EQ(shownGold(o), "345") << "its contents, in memory";
             EXPECT_TRUE(won(o));
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 345) << "the file is not written";
         },
         true},
        {"DataFolderReadOnly",
         [](const Folders& f) {
             writePlayer(f.db());
             chmod(f.data.c_str(), 0555);
         },
         dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(noticeShown(o));
             EXPECT_EQ(shownGold(o), "345");
             EXPECT_TRUE(won(o));
             chmod(f.data.c_str(), 0755);
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 345);
         },
         true},
        {"DatabaseWithoutTheLevelTable",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("DROP TABLE GameLevel");
         },
         dbFile, 0, 0,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345");
             EXPECT_EQ(stored(f, "SELECT count(*) FROM GameLevel"), 1) << "made again, the run stored in it";
         }},
        {"DatabaseGoldOfTheWrongType",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("UPDATE UserInfo SET Gold = 'lots'");
         },
         dbFile, 0, 0,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "0") << "a value that is no number reads as 0";
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 25);
         }},
        {"DatabaseNullsEverywhere",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("UPDATE UserInfo SET Gold = NULL, TotalScore = NULL, UserName = NULL,"
                                      " SoundVolume = NULL, MusicVolume = NULL, AppRank = NULL;"
                                      "UPDATE GameLevel SET OperationTypeId = NULL, GameTypeId = NULL,"
                                      " StarCount = NULL, Level = NULL, BestScore = NULL");
         },
         dbFile, 0, 0,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "0");
             EXPECT_EQ(stored(f, "SELECT count(*) FROM GameLevel"), 31) << "the rows of NULLs stay";
         }},
        {"DatabaseNegativeGold",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("UPDATE UserInfo SET Gold = -5");
         },
         dbFile, 0, 0,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "-5");
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 20);
         }},
        {"DatabaseHugeGold",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("UPDATE UserInfo SET Gold = 2147483647, TotalScore = 2147483647");
         },
         dbFile, 0, 0,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "2147483647");
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 2147483647) << "stays at the top";
             EXPECT_EQ(stored(f, "SELECT TotalScore FROM UserInfo"), 2147483647);
         }},
        {"DatabaseValuesPastTheirType",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("UPDATE UserInfo SET Gold = 3000000000, TotalScore = 1e300;"
                                      "INSERT INTO GameLevel (OperationTypeId, GameTypeId, StarCount, Level, BestScore)"
                                      " VALUES (2, 1, 3, 4294967297, 500)");
         },
         dbFile, 0, 0,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "2147483647") << "held at the top, not wrapped round";
             EXPECT_EQ(cardLevel(o.menu, "Card_WarGame_Minus"), "101") << "the level held at the last one";
             EXPECT_TRUE(won(o));
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 2147483647) << "no wrapped value written back";
             EXPECT_EQ(stored(f, "SELECT TotalScore FROM UserInfo"), 2147483647);
             EXPECT_EQ(stored(f, "SELECT Level FROM GameLevel WHERE OperationTypeId = 2"), 4294967297);
         }},
        {"DatabaseLevelTableIsAnEndlessView",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("DROP TABLE GameLevel; CREATE VIEW GameLevel AS " + kEndless);
         },
         dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345") << "the user table is carried over";
             EXPECT_EQ(asideFiles(f).size(), 1u) << "the crafted file is kept";
             EXPECT_TRUE(won(o));
             EXPECT_EQ(stored(f, "SELECT count(*) FROM GameLevel"), 1);
         }},
        {"DatabaseTriggerThatNeverEnds",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("CREATE VIEW endless AS " + kEndless +
                                      "; CREATE TRIGGER slow AFTER UPDATE ON UserInfo BEGIN"
                                      " SELECT count(*) FROM endless; END");
         },
         pending, 1, 1, keptForTheNextStart},
        {"DatabaseRefusesTheResult",
         [](const Folders& f) {
             writePlayer(f.db());
             RawDatabase(f.db()).exec("CREATE TRIGGER refuse BEFORE UPDATE ON UserInfo BEGIN"
                                      " SELECT RAISE(ABORT, 'not here'); END");
         },
         pending, 1, 1, keptForTheNextStart},
        {"DatabaseLockedToTheEnd", [](const Folders& f) { writePlayer(f.db()); }, pending, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345") << "read past the lock";
             keptForTheNextStart(f, o);
             const json next = menuOfTheNextStart(f);
             EXPECT_EQ(LevelPlayer::textOf(next, "CoinText"), "370");
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 370);
             EXPECT_EQ(stored(f, "SELECT count(*) FROM GameLevel WHERE Level = 31"), 1);
             EXPECT_FALSE(fs::exists(pending(f)));
         },
         false, false, true, true},
        {"DatabaseLockedByAnotherProgram", [](const Folders& f) { writePlayer(f.db()); }, dbFile, 1, 3,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345") << "read past the lock";
             EXPECT_TRUE(won(o));
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 370) << "kept, and written once the lock was gone";
             EXPECT_EQ(stored(f, "SELECT count(*) FROM GameLevel WHERE Level = 1"), 1);
         },
         false, false, true},
        {"PreferencesGarbage", [](const Folders& f) { write(data(f, "prefs.json"), "{\"Music\": -4"); }, prefs, 1, 1,
         [](const Folders& f, const Outcome&) {
             EXPECT_EQ(bytesOf(data(f, "prefs.json.corrupt")), "{\"Music\": -4") << "kept aside";
         }},
        {"PreferencesOfTheWrongTypes",
         [](const Folders& f) { write(data(f, "prefs.json"), R"({"Music": "loud", "IsSwipeControl": [1]})"); }, prefs,
         1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(won(o));
             EXPECT_FALSE(fs::exists(data(f, "prefs.json.corrupt")));
         }},
        {"PreferencesHuge",
         [](const Folders& f) { write(data(f, "prefs.json"), "{\"Music\": -4" + std::string(3 << 20, ' ') + "}"); },
         prefs, 1, 1,
         [](const Folders& f, const Outcome&) { EXPECT_GT(fs::file_size(data(f, "prefs.json.corrupt")), 3u << 20); }},
        {"PreferencesUnreadable",
         [](const Folders& f) {
             write(data(f, "prefs.json"), R"({"Music": -10})");
             chmod(data(f, "prefs.json").c_str(), 0);
         },
         prefs, 1, 1,
         [](const Folders& f, const Outcome&) {
             EXPECT_FALSE(fs::exists(data(f, "prefs.json.corrupt"))) << "not corrupt, only closed";
             chmod(data(f, "prefs.json").c_str(), 0644);
             EXPECT_EQ(bytesOf(data(f, "prefs.json")), R"({"Music": -10})");
         },
         true},
        {"PreferencesIsAPipe", [](const Folders& f) { mkfifo(data(f, "prefs.json").c_str(), 0644); }, prefs, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(won(o));
             EXPECT_TRUE(fs::is_fifo(data(f, "prefs.json")));
         }},
        {"AnalyticsUnwritable",
         [](const Folders& f) {
             write(data(f, "analytics.jsonl"), "{\"time\": \"2026-01-01T00:00:00Z\", \"name\": \"earlier\"}\n");
             chmod(data(f, "analytics.jsonl").c_str(), 0444);
         },
         analytics, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(won(o));
             EXPECT_EQ(bytesOf(data(f, "analytics.jsonl")), "{\"time\": \"2026-01-01T00:00:00Z\", \"name\": \"earlier\"}\n");
         },
         true},
        {"AnalyticsIsAPipe", [](const Folders& f) { mkfifo(data(f, "analytics.jsonl").c_str(), 0644); }, analytics, 1,
         1, [](const Folders&, const Outcome& o) { EXPECT_TRUE(won(o)); }},
        {"AnalyticsIsALink",
         [](const Folders& f) {
             write(f.root + "/elsewhere", kGarbage);
             fs::create_symlink(f.root + "/elsewhere", data(f, "analytics.jsonl"));
         },
         analytics, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(won(o));
             EXPECT_EQ(bytesOf(f.root + "/elsewhere"), kGarbage) << "never written through";
         }},
        {"JournalIsAPipe",
         [](const Folders& f) {
             writePlayer(f.db());
             mkfifo((f.db() + "-journal").c_str(), 0644);
         },
         journal, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345");
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 370) << "the file itself is played on";
             EXPECT_FALSE(present(f.db() + "-journal"));
             EXPECT_EQ(filesLike(f, "-journal.not-a-file"), 1u) << "the pipe is moved aside, not deleted";
         }},
        {"JournalIsALink",
         [](const Folders& f) {
             writePlayer(f.db());
             write(f.root + "/elsewhere", kGarbage);
             fs::create_symlink(f.root + "/elsewhere", f.db() + "-journal");
         },
         journal, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(won(o));
             EXPECT_EQ(stored(f, "SELECT Gold FROM UserInfo"), 370);
             EXPECT_EQ(bytesOf(f.root + "/elsewhere"), kGarbage) << "never written through";
         }},
        {"DatabaseIsALink",
         [](const Folders& f) {
             writePlayer(f.root + "/elsewhere.db");
             fs::create_symlink(f.root + "/elsewhere.db", f.db());
         },
         dbFile, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(noticeShown(o));
             EXPECT_EQ(shownGold(o), "345") << "what it points to is read, in memory";
             EXPECT_TRUE(won(o));
             EXPECT_TRUE(fs::is_symlink(f.db()));
             EXPECT_EQ(RawDatabase(f.root + "/elsewhere.db").number("SELECT Gold FROM UserInfo"), 345)
                 << "never written through";
         }},
        {"UnfinishedCopyIsAPipe", [](const Folders& f) { mkfifo(part(f).c_str(), 0644); }, part, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "100") << "seeded on the first start";
             EXPECT_TRUE(won(o));
             EXPECT_TRUE(ownFile(f.db()));
             EXPECT_FALSE(present(part(f)));
         }},
        {"UnfinishedCopyIsALink",
         [](const Folders& f) {
             write(f.root + "/elsewhere", kGarbage);
             fs::create_symlink(f.root + "/elsewhere", part(f));
         },
         part, 0, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "100");
             EXPECT_TRUE(won(o));
             EXPECT_TRUE(ownFile(f.db())) << "a file of its own, not the link";
             EXPECT_EQ(bytesOf(f.root + "/elsewhere"), kGarbage) << "never written through";
         }},
        {"UnfinishedCopyLeftEmpty",
         [](const Folders& f) {
             writePlayer(f.db());
             write(part(f), "");
         },
         part, 0, 0,
         [](const Folders& f, const Outcome& o) {
             EXPECT_EQ(shownGold(o), "345");
             EXPECT_FALSE(present(part(f))) << "cleaned up";
         }},
        {"PackagedDatabaseIsAPipe",
         [](const Folders& f) {
             fs::remove(f.asset("Numzo.db"));
             mkfifo(f.asset("Numzo.db").c_str(), 0644);
         },
         [](const Folders& f) { return f.asset("Numzo.db"); }, 1, 1,
         [](const Folders& f, const Outcome& o) {
             EXPECT_TRUE(won(o));
             EXPECT_TRUE(ownFile(f.db()));
         }},
    };

    // The packaged files: each missing, then each damaged.
    const struct {
        const char* name;
        const char* file;
    } assets[] = {{"Font", "fonts/Quicksand-Bold.ttf"},
                  {"Sound", "Sounds/click.wav"},
                  {"Picture", "Sprites/coin.png"}};
    for (const auto& a : assets) {
        const std::string file = a.file;
        // Sounds are named without their ending (.ogg or .wav), pictures by resource path.
        auto named = [file](const Folders& f) {
            if (file == "Sprites/coin.png") return std::string("Sprites/coin");
            if (file == "Sounds/click.wav") return f.asset("Sounds/click");
            return f.asset(file);
        };
        auto played = [](const Folders&, const Outcome& o) {
            EXPECT_TRUE(won(o));
            EXPECT_EQ(shownGold(o), "100");
        };
        list.push_back({std::string("Missing") + a.name,
                        [file](const Folders& f) { fs::remove(f.asset(file)); }, named, 1, 1, played});
        list.push_back({std::string("Corrupt") + a.name,
                        [file](const Folders& f) {
                            fs::remove(f.asset(file));
                            write(f.asset(file), kGarbage);
                        },
                        named, 1, 1, played});
    }
    // A picture that would block the decoder, and one whose header asks for 16000 x 16000 pixels.
    auto coin = [](const Folders&) { return std::string("Sprites/coin"); };
    auto playedWithout = [](const char* said) {
        return [said](const Folders&, const Outcome& o) {
            EXPECT_TRUE(won(o));
            EXPECT_NE(o.errors.find(said), std::string::npos) << o.errors;
        };
    };
    list.push_back({"PictureIsAPipe",
                    [](const Folders& f) {
                        fs::remove(f.asset("Sprites/coin.png"));
                        mkfifo(f.asset("Sprites/coin.png").c_str(), 0644);
                    },
                    coin, 1, 1, playedWithout("not a file")});
    list.push_back({"PictureTooLarge",
                    [](const Folders& f) {
                        // Signature and an IHDR chunk of 16000 x 16000, 8-bit RGBA; no pixels follow.
                        const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x3e\x80\0\0\x3e\x80\x08\x06\0\0\0", 29);
                        fs::remove(f.asset("Sprites/coin.png"));
                        write(f.asset("Sprites/coin.png"), header + std::string(4, '\0'));
                    },
                    coin, 1, 1, playedWithout("too large")});
    // The road game's six maps, all missing or all damaged: back to the level map.
    for (bool damaged : {false, true}) {
        BadFile road{damaged ? "CorruptPixelMaps" : "MissingPixelMaps",
                     [damaged](const Folders& f) {
                         for (int n = 1; n <= 6; ++n) {
                             const std::string map = f.asset("YesNoLevels/level_" + std::to_string(n) + ".png");
                             fs::remove(map);
                             if (damaged) write(map, kGarbage);
                         }
                     },
                     [](const Folders& f) { return f.asset("YesNoLevels/level_3.png"); }, 1, 1,
                     [](const Folders&, const Outcome& o) {
                         EXPECT_EQ(o.end.value("activeScene", ""), "Level") << "back on the level map";
                         EXPECT_NE(o.errors.find("No road map can be read"), std::string::npos);
                     }};
        road.road = true;
        list.push_back(road);
    }
    return list;
}

/// The packaged assets again, as links, so one of them can be spoiled.
void mirrorAssets(const std::string& to) {
    const fs::path from = fs::path(NUMZO_SOURCE_DIR) / "assets";
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = fs::path(to) / fs::relative(e.path(), from);
        // Folders are made for real and files only linked, so removing or replacing an entry in
        // the mirror leaves the packaged one alone. The iterator reaches a folder before its
        // contents, so a link's parent folder already exists.
        if (e.is_directory()) fs::create_directories(target);
        else fs::create_symlink(e.path(), target);
    }
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadFile; without
// it a failure would print the raw bytes of the object.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadFileMatrixTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileMatrixTest, TheGamePlaysOnSaysSoOnceAndKeepsWhatCanBeKept) {
    const BadFile& c = GetParam();
    Folders f;
    f.root = freshTempDir("badfile");
    f.data = f.root + "/data";
    f.assets = f.root + "/assets";
    const std::string shots = f.root + "/shots";
    fs::create_directories(f.data);
    fs::create_directories(shots);
    mirrorAssets(f.assets);
    GameSession::Launch launch{{}, {"NUMZO_ASSETS=" + f.assets}, false};
    if (c.asUser && geteuid() == 0) {
        // Permissions mean nothing to root: the game runs as nobody, on folders it may use.
        launch.prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        chmod(f.root.c_str(), 0755);
        chown(f.data.c_str(), 65534, 65534);
        chown(shots.c_str(), 65534, 65534);
    }
    c.spoil(f);
    if (c.asUser && geteuid() == 0)
        for (const auto& e : fs::directory_iterator(f.data)) lchown(e.path().c_str(), 65534, 65534);

    Outcome o;
    {
        std::unique_ptr<RawDatabase> other;
        if (c.locked) {
            other = std::make_unique<RawDatabase>(f.db());
            other->exec("BEGIN EXCLUSIVE");
        }
        GameSession game(f.data, 3, {"--mute"}, launch);
        LevelPlayer player(game);
        try {
            o.menu = player.waitForScene("MainMenu");
            game.run("wait 0.5");
            o.menu = game.dump();
            game.run("screenshot " + shots + "/menu.png");
            if (c.road) {
                game.run("tap NextPage");
                game.run("wait 0.5");
                game.run("tap Card_YesNo_Plus");
                player.waitFor([](const json& d) { return d.value("activeScene", "") == "Level"; }, "the level map");
                game.run("wait 0.5");
                game.run("tap Level1");
                // Through the loading screen into the road, which finds no map and goes back.
                game.run("wait 4");
                o.end = player.waitFor(
                    [](const json& d) { return d.value("activeScene", "") == "Level" && !findInDump(d, "LoadingCanvas"); },
                    "back on the level map");
            } else {
                const PlayedGame& war = LevelPlayer::warPlus();
                json d = player.enterFromMenu(war, player.nextLevel(o.menu, war));
                game.run("screenshot " + shots + "/game.png");
                o.end = player.win(war, d);
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (other && !c.lockedToTheEnd) other->exec("ROLLBACK");
        o.exitCode = game.close();
        o.errors = game.errors();
        if (other && c.lockedToTheEnd) other->exec("ROLLBACK");
    }
    EXPECT_EQ(o.exitCode, 0) << o.errors;
    const std::string named = c.named(f);
    int lines = 0;
    std::istringstream err(o.errors);
    for (std::string line; std::getline(err, line);)
        if (line.rfind("[error]", 0) == 0 && line.find(named) != std::string::npos) ++lines;
    EXPECT_GE(lines, c.minLines) << "lines naming " << named << ":\n" << o.errors;
    EXPECT_LE(lines, c.maxLines) << "lines naming " << named << ":\n" << o.errors;
    c.check(f, o);
    chmod(f.data.c_str(), 0755);
    fs::remove_all(f.root);
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Files, BadFileMatrixTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
