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
    long long stored(const std::string& sql) { return RawDatabase(dir.database()).number(sql); }
    /// A result the file refuses, kept in the side file at the end of the run.
    void endRunWithARefusedResult() {
        RawDatabase(dir.database()).exec("CREATE TRIGGER refuse BEFORE UPDATE ON UserInfo BEGIN"
                                         " SELECT RAISE(ABORT, 'not today'); END");
        EXPECT_FALSE(ResultStore::Save(won()));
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

TEST(ResultStoreSideFileTest, ASideFileThatIsNoListOfResultsIsKeptAsideAndAddsNothing) {
    const char* const bad[] = {
        "{\"token\": 5, \"results\": [",
        R"({"token": 5, "results": [{"GameTypeId": 1, "OperationTypeId": 1, "StarCount": 9, "Level": 3,
            "BestScore": 0, "Coin": 25, "Score": 0}]})",
        R"({"token": 5, "results": [{"GameTypeId": 1, "OperationTypeId": 1, "StarCount": 1, "Level": 3,
            "BestScore": 0, "Coin": 3000000000, "Score": 0}]})",
        R"({"results": []})",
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
