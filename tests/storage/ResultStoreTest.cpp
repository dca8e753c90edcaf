// Results the database will not take before the game ends: kept in the side file, stored once
// at the next start, never twice and never from a file that is not one of ours.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "storage/DatabaseFile.h"
#include "storage/GameLevelService.h"
#include "storage/PendingResults.h"
#include "storage/RecordLog.h"
#include "storage/RawDatabase.h"
#include "storage/ResultStore.h"
#include "storage/TempDataDir.h"
#include "storage/UserInfoService.h"

namespace {

int linesNaming(const eng::LogCapture& log, const std::string& file) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.find(file) != std::string::npos ? 1 : 0;
    return n;
}

void makePlayer() {
    UserInfoService users;
    users.CreateDB();
    GameLevelService().CreateDB();
    UserInfo u;
    u.Gold = 345;
    users.Create(u);
}

class ResultStoreTest : public ::testing::Test {
protected:
    void SetUp() override { makePlayer(); }
    void TearDown() override { DatabaseFile::Close(); }

    static RunResult won() {
        RunResult r;
        r.level.GameTypeId = EnumGameType::WarGame;
        r.level.OperationTypeId = EnumOperationType::Plus;
        r.level.Level = 3;
        r.level.StarCount = 2;
        r.level.BestScore = 400;
        r.coin = 25;
        r.score = 400;
        return r;
    }
    /// A won run with its record: a wrong answer, then two right ones.
    static RunResult recorded(std::int64_t at = 1'700'000'000) {
        RunResult r = won();
        const auto answer = [&](std::int64_t t, const char* asked, const char* given, bool right) {
            return AnswerRecord{.At = at + t, .GameTypeId = EnumGameType::WarGame,
                                .OperationTypeId = EnumOperationType::Plus, .Level = 3, .Asked = asked,
                                .Given = given, .Right = right, .Millis = 1500 + t};
        };
        r.answers = {answer(0, "7 + 8 = ?", "14", false), answer(4, "7 + 8 = ?", "15", true),
                     answer(9, "2, \"üç\"\nbir", "5", true)};
        r.run = RunRecord{.At = at + 12, .GameTypeId = EnumGameType::WarGame,
                          .OperationTypeId = EnumOperationType::Plus, .Level = 3, .Stars = 2, .Coins = 25,
                          .Score = 400, .Mistakes = 1, .Millis = 12'500};
        return r;
    }
    std::vector<AnswerRecord> storedAnswers() { return RecordLog::Answers(DatabaseFile::Open()); }
    std::vector<RunRecord> storedRuns() { return RecordLog::Runs(DatabaseFile::Open()); }
    long long stored(const std::string& sql) { return RawDatabase(dir.database()).number(sql); }
    /// A result the file refuses, kept in the side file at the end of the run.
    void endRunWithARefusedResult(const RunResult& result = won()) {
        RawDatabase(dir.database()).exec("CREATE TRIGGER refuse BEFORE UPDATE ON UserInfo BEGIN"
                                         " SELECT RAISE(ABORT, 'not today'); END");
        EXPECT_FALSE(ResultStore::Save(result));
        ResultStore::AtExit();
        DatabaseFile::Close();
        RawDatabase(dir.database()).exec("DROP TRIGGER refuse");
    }

    TempDataDir dir;
};

TEST_F(ResultStoreTest, AResultTheFileRefusesIsKeptInTheSideFileAndStoredAtTheNextStart) {
    eng::LogCapture log;
    endRunWithARefusedResult();
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 345);
    ASSERT_TRUE(std::filesystem::is_regular_file(PendingResults::Path()));
    EXPECT_EQ(linesNaming(log, PendingResults::Path()), 1) << "said once";
    EXPECT_EQ(ResultStore::Kept(), 0u);

    EXPECT_TRUE(ResultStore::Flush());
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 370);
    EXPECT_EQ(stored("SELECT TotalScore FROM UserInfo"), 400);
    EXPECT_EQ(stored("SELECT StarCount FROM GameLevel WHERE Level = 3 AND GameTypeId = 1"), 2);
    EXPECT_FALSE(std::filesystem::exists(PendingResults::Path()));

    DatabaseFile::Close();
    EXPECT_TRUE(ResultStore::Flush());
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 370) << "stored once";
}

TEST_F(ResultStoreTest, ASideFileStoredBeforeItsRemovalWasCutShortIsNotAddedAgain) {
    endRunWithARefusedResult();
    const auto token = nlohmann::json::parse(TempDataDir::read(PendingResults::Path())).at("token").get<int>();
    // As a kill right after the commit leaves it: the mark in the file, the side file still there.
    RawDatabase(dir.database()).exec("PRAGMA user_version = " + std::to_string(token));

    EXPECT_TRUE(ResultStore::Flush());
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 345);
    EXPECT_FALSE(std::filesystem::exists(PendingResults::Path()));
}

TEST_F(ResultStoreTest, ARunsAnswersAndSummaryAreStoredWithItsResult) {
    const RunResult r = recorded();
    EXPECT_TRUE(ResultStore::Save(r));
    EXPECT_EQ(storedAnswers(), r.answers);
    EXPECT_EQ(storedRuns(), std::vector<RunRecord>{*r.run});
    EXPECT_EQ(RecordLog::Answers(DatabaseFile::Open(), r.answers[1].At).size(), 2u) << "from a moment on";
}

TEST_F(ResultStoreTest, AnAnswerTheFileRefusesKeepsTheWholeResultForLater) {
    RawDatabase(dir.database()).exec("CREATE TABLE AnswerLog (Id integer primary key autoincrement, At integer);"
                                     "CREATE TRIGGER refuse BEFORE INSERT ON AnswerLog BEGIN"
                                     " SELECT RAISE(ABORT, 'full'); END");
    DatabaseFile::Close();
    EXPECT_FALSE(ResultStore::Save(recorded()));
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 345) << "neither the result nor its answers";
    EXPECT_EQ(stored("SELECT count(*) FROM GameLevel"), 0);
    EXPECT_EQ(stored("SELECT count(*) FROM AnswerLog"), 0);
    EXPECT_EQ(ResultStore::Kept(), 1u);

    RawDatabase(dir.database()).exec("DROP TRIGGER refuse");
    EXPECT_TRUE(ResultStore::Flush());
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 370);
    EXPECT_EQ(storedAnswers(), recorded().answers) << "the missing columns added to the older table";
    EXPECT_EQ(storedRuns().size(), 1u);
}

TEST_F(ResultStoreTest, AnOlderFileGainsTheRecordAndKeepsItsRows) {
    RawDatabase(dir.database()).exec("INSERT INTO GameLevel (GameTypeId, OperationTypeId, Level, StarCount, BestScore)"
                                     " VALUES (6, 0, 1, 3, 90)");
    ASSERT_EQ(stored("SELECT count(*) FROM sqlite_schema WHERE name IN ('AnswerLog', 'RunLog')"), 0);
    DatabaseFile::Close();
    EXPECT_TRUE(ResultStore::Save(recorded()));
    EXPECT_EQ(stored("SELECT StarCount FROM GameLevel WHERE GameTypeId = 6"), 3);
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 370);
    EXPECT_EQ(stored("SELECT count(*) FROM AnswerLog"), 3);
    EXPECT_EQ(stored("SELECT count(*) FROM RunLog"), 1);
}

TEST_F(ResultStoreTest, OnlyTheNewestHundredThousandAnswersAreKept) {
    RecordLog::Ensure(DatabaseFile::Open());
    RawDatabase(dir.database()).exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)"
        " INSERT INTO AnswerLog (At, GameTypeId, OperationTypeId, Level, Asked, Given, IsRight, Millis)"
        " SELECT i, 1, 1, 1, 'old', '0', 1, 900 FROM n");
    EXPECT_TRUE(ResultStore::Save(recorded()));
    EXPECT_EQ(stored("SELECT count(*) FROM AnswerLog"), RecordLog::kMaxAnswers);
    EXPECT_EQ(stored("SELECT min(At) FROM AnswerLog"), 3) << "the two oldest dropped";
    EXPECT_EQ(stored("SELECT count(*) FROM AnswerLog WHERE Asked <> 'old'"), 3);
    EXPECT_TRUE(ResultStore::Save(recorded()));
    EXPECT_EQ(stored("SELECT count(*) FROM AnswerLog"), RecordLog::kMaxAnswers);
}

TEST_F(ResultStoreTest, TheSideFileCarriesAResultsRecordToTheNextStart) {
    endRunWithARefusedResult(recorded());
    EXPECT_TRUE(ResultStore::Flush());
    EXPECT_EQ(storedAnswers(), recorded().answers);
    EXPECT_EQ(storedRuns(), std::vector<RunRecord>{*recorded().run});
}

TEST(ResultStoreSideFileTest, ASideFileThatIsNoListOfResultsIsKeptAsideAndAddsNothing) {
    const char* const bad[] = {
        "{\"token\": 5, \"results\": [",
        R"({"token": 5, "results": [{"GameTypeId": 1, "OperationTypeId": 1, "StarCount": 9, "Level": 3,
            "BestScore": 0, "Coin": 25, "Score": 0}]})",
        R"({"token": 5, "results": [{"GameTypeId": 1, "OperationTypeId": 1, "StarCount": 1, "Level": 3,
            "BestScore": 0, "Coin": 3000000000, "Score": 0}]})",
        R"({"results": []})",
        R"({"token": 5, "results": [{"GameTypeId": 1, "OperationTypeId": 1, "StarCount": 1, "Level": 3,
            "BestScore": 0, "Coin": 25, "Score": 0, "Answers": [{"At": 1, "GameTypeId": 1,
            "OperationTypeId": 1, "Level": 3, "Asked": 7, "Given": "1", "Right": true, "Millis": 5}]}]})",
        R"({"token": 5, "results": [{"GameTypeId": 1, "OperationTypeId": 1, "StarCount": 1, "Level": 3,
            "BestScore": 0, "Coin": 25, "Score": 0, "Run": {"At": 1, "Stars": 4}}]})",
    };
    for (const char* text : bad) {
        TempDataDir dir;
        makePlayer();
        eng::LogCapture log;
        TempDataDir::write(PendingResults::Path(), text);
        EXPECT_TRUE(ResultStore::Flush()) << text;
        EXPECT_EQ(TempDataDir::read(PendingResults::Path() + ".corrupt"), text);
        EXPECT_FALSE(std::filesystem::exists(PendingResults::Path()));
        EXPECT_EQ(linesNaming(log, PendingResults::Path()), 1) << text;
        EXPECT_EQ(RawDatabase(dir.database()).number("SELECT Gold FROM UserInfo"), 345) << text;
        DatabaseFile::Close();
    }
}

} // namespace
