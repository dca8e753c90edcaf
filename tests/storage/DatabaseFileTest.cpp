// Seeding the database file from the packaged copy, and what happens when the file is
// missing, damaged or locked.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <chrono>
#include <regex>

#include "engine/Log.h"
#include "storage/DatabaseFile.h"
#include "storage/GameLevelService.h"
#include "storage/RawDatabase.h"
#include "storage/RecordLog.h"
#include "storage/SqliteError.h"
#include "storage/TempDataDir.h"
#include "storage/UserInfoService.h"

namespace {

// Gold 777 marks rows that come from the package. The other tests give the player's file different
// amounts, so one read of Gold tells which source won.
const char* const kPackagedSql =
    "CREATE TABLE UserInfo (Id integer primary key autoincrement not null, Gold integer, TotalScore integer,"
    " UserName text, SoundVolume float, MusicVolume float, AppRank integer);"
    "INSERT INTO UserInfo (Gold, TotalScore, UserName, SoundVolume, MusicVolume, AppRank)"
    " VALUES (777, 5, 'packaged', 0, 0, 0);";

// Needs a stored user row, since the result of Get is dereferenced directly. Tests that expect an
// empty database compare Get(0) with nullptr instead.
int userGold() { return UserInfoService().Get(0)->Gold; }

// Returns bare file names, not paths, in whatever order the directory iterator gives. Callers add
// the folder themselves and must not rely on the order.
std::vector<std::string> unreadableFiles(const TempDataDir& dir) {
    std::vector<std::string> found;
    for (const std::string& name : dir.dataFiles())
        if (name.find("unreadable") != std::string::npos) found.push_back(name);
    return found;
}

TEST(DatabaseFileTest, FreshInstallCopiesThePackagedFileOnceAndLogsBothLines) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    eng::LogCapture log;

    EXPECT_EQ(userGold(), 777);
    // The package already has the AppRank column, so opening the copy has nothing to add and the
    // two files stay equal byte for byte.
    EXPECT_EQ(TempDataDir::read(dir.database()), TempDataDir::read(dir.packaged()));
    // ASSERT rather than EXPECT, because the next two checks index the first two lines.
    ASSERT_GE(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "Database not in Persistent path");
    EXPECT_EQ(log.lines()[1].text, "Database written");

    // Later operations use the copy: the package is not read again.
    std::filesystem::remove(dir.packaged());
    EXPECT_EQ(userGold(), 777);
    GameLevelService().CreateDB();
    EXPECT_EQ(log.count("Database not in Persistent path"), 1);
    EXPECT_EQ(log.count("Database written"), 1);
    // The total is checked as well as the two counts, so CreateDB on an already seeded file must
    // log nothing at all.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(DatabaseFileTest, MissingPackagedCopyGivesAnEmptyDatabaseAndALogLine) {
    TempDataDir dir;
    eng::LogCapture log;

    UserInfoService users;
    users.CreateDB();
    // The null result shows that CreateDB made a table that can be queried but put no row in it.
    EXPECT_EQ(users.Get(0), nullptr);
    EXPECT_EQ(log.count("Database not in Persistent path"), 1);
    EXPECT_EQ(log.count("Database written"), 0);
    EXPECT_TRUE(log.contains("Packaged database " + dir.packaged() + " not found"));
    EXPECT_TRUE(std::filesystem::exists(dir.database()));
}

TEST(DatabaseFileTest, ASeedCutShortByAFullDiskLeavesNoUnfinishedCopyBehind) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    eng::LogCapture log;
    // A file-size limit of nothing stands in for a full disk: every write fails.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit none = before;
    none.rlim_cur = 0;
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    DatabaseFile::Open();
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, SIG_DFL);
    DatabaseFile::Close();
    EXPECT_TRUE(log.contains("Cannot write database " + dir.database() + ".part"));
    for (const std::string& name : dir.dataFiles()) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
}

// The name becomes part of the test's name, so it may hold only letters and digits. The spoil
// member is a plain function pointer, which only lambdas without captures convert to.
struct Damage {
    const char* name;
    // Turns the bytes of a good database file into a damaged one.
    std::string (*spoil)(const std::string& good);
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedFileTest : public ::testing::TestWithParam<Damage> {};

// Runs once for each kind of damage. It builds a good file, spoils it on disk, then lets the first
// service call discover the damage and recover.
TEST_P(DamagedFileTest, IsKeptUnderATimeStampedNameAndReplacedByAFreshSeed) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    {
        // A player's file with enough rows to span several pages.
        RawDatabase player(dir.database());
        player.exec(kPackagedSql);
        player.exec("UPDATE UserInfo SET Gold = 5");
        // 400 names of 300 characters take at least 120,000 bytes, far more than the longest cut
        // of 8192, so both cuts lose most of the rows. The connection closes at the end of this
        // block, before the file is read and overwritten.
        player.exec("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 400)"
                    " INSERT INTO UserInfo (Gold, UserName) SELECT x, printf('%0300d', x) FROM n;");
    }
    const std::string damaged = GetParam().spoil(TempDataDir::read(dir.database()));
    TempDataDir::write(dir.database(), damaged);
    eng::LogCapture log;

    // The player's first row held Gold 5, so 777 also shows that this row was not carried over in
    // these cases.
    EXPECT_EQ(userGold(), 777) << "fresh seed in use";

    const auto aside = unreadableFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    // The whole name must match: eight digits, a dash and six digits, with nothing added when only
    // one file is set aside.
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(Numzo\.unreadable-\d{8}-\d{6}\.db)"))) << aside[0];
    EXPECT_EQ(TempDataDir::read(dir.data() + "/" + aside[0]), damaged) << "kept byte for byte";
    int recoveryLines = 0;
    // Other lines, such as those of the fresh seeding, are allowed. Only the recovery line is
    // counted, and it must be an error that names the kept file.
    for (const auto& line : log.lines())
        if (line.text.find("cannot be read") != std::string::npos) {
            ++recoveryLines;
            EXPECT_EQ(line.level, eng::Log::Level::Error);
            EXPECT_NE(line.text.find(aside[0]), std::string::npos) << line.text;
        }
    EXPECT_EQ(recoveryLines, 1);

    // The fresh file is healthy: nothing more is moved on the next operations.
    UserInfoService().CreateDB();
    EXPECT_EQ(unreadableFiles(dir).size(), 1u);
}

// With pages of 4096 bytes, 6000 keeps one page and 1904 bytes of the next, while 8192 ends
// exactly after two pages. The 100 bytes of HeaderOnly are the SQLite file header without any
// table content.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    ::testing::Values(Damage{"NotADatabase", [](const std::string&) { return std::string("these are my notes\n"); }},
                      Damage{"HeaderOnly", [](const std::string& good) { return good.substr(0, 100); }},
                      Damage{"CutInTheMiddleOfAPage", [](const std::string& good) { return good.substr(0, 6000); }},
                      Damage{"CutAtAPageBoundary", [](const std::string& good) { return good.substr(0, 8192); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the schema and most pages survive, unlike the cut files above, so the rows themselves must
// be rescued and not just replaced by the packaged seed.
TEST(DatabaseFileTest, TheReadableRowsOfADamagedFileAreCarriedIntoTheFreshOne) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    {
        // Enough level rows for several pages of their own, after the user row.
        RawDatabase player(dir.database());
        player.exec(kPackagedSql);
        // These values differ from the packaged 777 and 5, so the later checks can tell a rescued
        // user row from a seeded one.
        player.exec("UPDATE UserInfo SET Gold = 345, TotalScore = 6000");
        player.exec("CREATE TABLE GameLevel (Id integer primary key autoincrement not null, OperationTypeId integer,"
                    " GameTypeId integer, StarCount integer, Level integer, BestScore integer)");
        player.exec("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000)"
                    " INSERT INTO GameLevel (OperationTypeId, GameTypeId, StarCount, Level, BestScore)"
                    " SELECT 1, 1, 3, x, 500 FROM n;");
    }
    // One page of level rows in the middle of the file turns to noise.
    std::string bytes = TempDataDir::read(dir.database());
    const std::size_t page = 4096, pages = bytes.size() / page;
    // With 8 pages or more the spoiled index is at least 4, counted from 0, which keeps the noise
    // away from the first pages, where the schema and the early user table lie.
    ASSERT_GE(pages, 8u);
    const std::size_t spoiled = pages / 2;
    // The cast keeps the low byte of the product. As 7919 is odd, the bytes run through all 256
    // values, and the noise is the same on every run.
    for (std::size_t i = spoiled * page; i < (spoiled + 1) * page; ++i) bytes[i] = static_cast<char>(i * 7919);
    TempDataDir::write(dir.database(), bytes);
    eng::LogCapture log;

    // This first service call triggers the recovery. Everything below inspects its result.
    EXPECT_EQ(userGold(), 345) << "the user row is carried over";
    EXPECT_EQ(UserInfoService().Get(0)->TotalScore, 6000);
    RawDatabase fresh(dir.database());
    EXPECT_EQ(fresh.rows("PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
    const long long kept = fresh.number("SELECT count(*) FROM GameLevel");
    // The bounds leave room for how many rows fit on a page: some must be lost, but fewer than 500
    // of the 2000.
    EXPECT_GT(kept, 1500) << "only the rows of the spoiled page are gone";
    EXPECT_LT(kept, 2000);
    // Every level row was written with 3 stars and score 500, so a row made up from the noise
    // would make this count differ from the total.
    EXPECT_EQ(fresh.number("SELECT count(*) FROM GameLevel WHERE StarCount = 3 AND BestScore = 500"), kept);
    EXPECT_EQ(unreadableFiles(dir).size(), 1u) << "the damaged file is still kept";
    // The extra one is the user row: with 1700 level rows kept, the line must say 1701.
    EXPECT_TRUE(log.contains("copied " + std::to_string(kept + 1) + " readable rows")) << "rows kept, logged";
}

TEST(DatabaseFileTest, DamageFoundDuringTheRunHasTheNextOpenRepairTheFile) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    {
        RawDatabase player(dir.database());
        player.exec(kPackagedSql);
        player.exec("UPDATE UserInfo SET Gold = 5");
    }
    eng::LogCapture log;
    EXPECT_EQ(userGold(), 5) << "checked and found sound";

    // The same file, rewritten in place under the open connection: the user table's page turns
    // to noise, and the header's change counter moves so that SQLite reads the page again.
    std::string bytes = TempDataDir::read(dir.database());
    const std::size_t page = 4096;
    ASSERT_GE(bytes.size(), 2 * page);
    for (std::size_t i = page; i < 2 * page; ++i) bytes[i] = static_cast<char>(i * 7919);
    ++bytes[27];
    TempDataDir::write(dir.database(), bytes);
    EXPECT_THROW(UserInfoService().Get(0), SqliteError);
    EXPECT_TRUE(unreadableFiles(dir).empty()) << "nothing moved while the operation fails";

    EXPECT_NO_THROW(UserInfoService().CreateDB());
    EXPECT_EQ(unreadableFiles(dir).size(), 1u) << "the damaged file is kept aside, a sound one in its place";
    RawDatabase fresh(dir.database());
    EXPECT_EQ(fresh.rows("PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
}

// The kept name is stamped to the second, so two recoveries this close can ask for the same name.
// The second must not overwrite the first.
TEST(DatabaseFileTest, TwoRecoveriesInOneSecondKeepBothFiles) {
    TempDataDir dir;
    eng::LogCapture log;
    TempDataDir::write(dir.database(), "first broken file");
    UserInfoService().CreateDB();
    DatabaseFile::Close(); // the game ends and starts again
    TempDataDir::write(dir.database(), "second broken file");
    UserInfoService().CreateDB();

    const auto aside = unreadableFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents;
    for (const auto& name : aside) contents.push_back(TempDataDir::read(dir.data() + "/" + name));
    // Compares contents and not names, because the listing order is not fixed. Different contents
    // prove that neither file replaced the other.
    EXPECT_NE(contents[0], contents[1]);
}

// Both sources are unusable here, so recovery must not stop at the bad package. It goes on to an
// empty database in which CreateDB can still make its table.
TEST(DatabaseFileTest, BrokenPackagedCopyFallsBackToAnEmptyDatabase) {
    TempDataDir dir;
    TempDataDir::write(dir.packaged(), "not a database either");
    TempDataDir::write(dir.database(), "broken");
    eng::LogCapture log;

    UserInfoService users;
    users.CreateDB();
    EXPECT_EQ(users.Get(0), nullptr);
    EXPECT_TRUE(log.contains("Packaged database " + dir.packaged() + " cannot be read"));
    EXPECT_EQ(unreadableFiles(dir).size(), 1u);
}

TEST(DatabaseFileTest, LockedFileIsWaitedForThenReportedAndLeftInPlace) {
    TempDataDir dir;
    eng::LogCapture log;
    {
        UserInfoService users;
        users.CreateDB();
        UserInfo u;
        u.Gold = 42;
        users.Create(u);
    }
    const int savedTimeout = DatabaseFile::BusyTimeoutMs();
    DatabaseFile::SetBusyTimeoutMs(60);
    log.clear();
    {
        RawDatabase other(dir.database());
        other.exec("BEGIN EXCLUSIVE");

        const auto start = std::chrono::steady_clock::now();
        UserInfo changed;
        changed.Id = 1;
        changed.Gold = 7;
        try {
            UserInfoService().Update(changed);
            ADD_FAILURE() << "a locked file must fail the write";
        } catch (const SqliteError& e) {
            EXPECT_EQ(e.code(), SQLITE_BUSY);
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, std::chrono::milliseconds(50)) << "retried for the busy timeout first";
        EXPECT_TRUE(log.contains("is locked by another program"));
        auto shown = UserInfoService().Get(0);
        ASSERT_TRUE(shown) << "a read goes past the lock";
        EXPECT_EQ(shown->Gold, 42);
        other.exec("ROLLBACK");
    }
    DatabaseFile::SetBusyTimeoutMs(savedTimeout);

    EXPECT_TRUE(unreadableFiles(dir).empty());
    EXPECT_EQ(userGold(), 42) << "the player's file is untouched";
}

TEST(DatabaseFileTest, UnusableDataFolderLeavesTheRunInMemory) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    // A regular file stands where a parent folder would be needed, so the data folder set next
    // cannot be created.
    TempDataDir::write(dir.data() + "/file", "x");
    eng::Paths::setDataDir(dir.data() + "/file/sub");
    eng::LogCapture log;
    EXPECT_EQ(userGold(), 777) << "the packaged tables and rows, in memory";
    EXPECT_TRUE(DatabaseFile::InMemory());
    UserInfo user;
    user.Gold = 5;
    UserInfoService().Create(user);
    EXPECT_NE(UserInfoService().Get(user.Id), nullptr);
    int naming = 0;
    for (const auto& line : log.lines())
        if (line.text.find(dir.data() + "/file/sub/Numzo.db") != std::string::npos) ++naming;
    // Several operations ran, yet the unusable path is logged once, not once per operation.
    EXPECT_EQ(naming, 1);
    EXPECT_EQ(TempDataDir::read(dir.data() + "/file"), "x");
}

TEST(DatabaseFileTest, ADataFolderDeeperThanSqlitesDefaultPathRoomIsUsedOnDisk) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    std::string deep = dir.data();
    while (deep.size() < 700) deep += "/a-folder-name-of-forty-letters-or-so-000";
    eng::Paths::setDataDir(deep);
    UserInfo user = *UserInfoService().Get(0);
    user.Gold = 778;
    UserInfoService().Update(user);
    EXPECT_FALSE(DatabaseFile::InMemory());
    DatabaseFile::Close();
    SqliteDatabase file(deep + "/Numzo.db", SQLITE_OPEN_READONLY);
    SqliteStatement gold = file.prepare("SELECT Gold FROM UserInfo");
    ASSERT_TRUE(gold.step());
    EXPECT_EQ(gold.columnInt64(0), 778) << "kept in the file";
}

TEST(DatabaseFileTest, TheRunsConnectionKeepsItsPageCacheSmallAsTheRecordGrows) {
    TempDataDir dir;
    dir.package(kPackagedSql);
    SqliteDatabase& db = DatabaseFile::Open();
    // The record of a long play: 80,000 answers, some 3 MB of file, in results of 400.
    std::vector<AnswerRecord> answers(400);
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = {.At = 1'800'000'000, .GameTypeId = EnumGameType::WarGame, .OperationTypeId = EnumOperationType::Plus,
                      .Level = 7, .Asked = std::to_string(i) + " + 8 = ?", .Given = std::to_string(i + 8), .Right = true,
                      .Millis = 1500};
    for (int result = 0; result < 200; ++result) {
        db.exec("BEGIN");
        RecordLog::Append(db, answers, std::nullopt);
        db.exec("COMMIT");
    }
    EXPECT_EQ(RecordLog::Answers(db).size(), 80'000u) << "read whole, as the parents' view does";

    int used = 0, highest = 0;
    ASSERT_EQ(sqlite3_db_status(db.handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0), SQLITE_OK);
    EXPECT_GT(std::filesystem::file_size(dir.database()), 2'500'000u);
    EXPECT_LE(used, DatabaseFile::kPageCacheKib * 1024 * 5 / 4);
}

} // namespace
