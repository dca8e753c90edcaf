// Storing a run's result when the database does not take it at once: a result is stored whole or
// kept whole for later, a locked file neither stops play nor loses the result, and stored totals
// at the limits of their type stay there.
#include <gtest/gtest.h>

#include <climits>

#include "engine/Log.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/LevelHelper.h"
#include "storage/DatabaseFile.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"
#include "storage/RawDatabase.h"
#include "storage/UserInfoService.h"
#include "support/GameFixture.h"
#include "support/StandInGame.h"

namespace {
class ResultSavingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        savedTimeout = DatabaseFile::BusyTimeoutMs();
        DatabaseFile::SetBusyTimeoutMs(20);
        registerStandInGame(*engine, "YesNo", 6);
        GameManager().StartGame();
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::YesNoGame && t->OperationTypeId == EnumOperationType::Plus)
                GameManager::ThisGameType = t;
        enter(5);
    }
    void TearDown() override {
        DatabaseFile::SetBusyTimeoutMs(savedTimeout);
        GameFixture::TearDown();
    }
    /// Enters `level` the way the level map does and brings up its game scene.
    void enter(int level) {
        LevelHelper::GoGame(*engine, level);
        load("YesNo");
        frames(1);
        controller = find("GameController")->getComponent<GameController>();
    }
    std::string file() const { return dataDir + "/Numzo.db"; }
    long long stored(const std::string& sql) { return RawDatabase(file()).number(sql); }
    long long levelRows() { return stored("SELECT count(*) FROM GameLevel"); }

    GameController* controller = nullptr;
    int savedTimeout = 0;
};

TEST_F(ResultSavingTest, AResultIsStoredWholeOrKeptWholeForTheNextEntry) {
    // The user row refuses the write, as a kill between the two writes of a result would.
    RawDatabase(file()).exec(
        "CREATE TRIGGER hold BEFORE UPDATE ON UserInfo BEGIN SELECT RAISE(ABORT, 'held'); END");
    controller->GameOver(true, 3, 500, 25, 500);
    EXPECT_EQ(levelRows(), 0) << "no level row without the run's gold";
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 100);

    RawDatabase(file()).exec("DROP TRIGGER hold");
    enter(6);
    EXPECT_EQ(stored("SELECT count(*) FROM GameLevel WHERE Level = 5 AND StarCount = 3 AND BestScore = 500"), 1);
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 125);
    EXPECT_EQ(stored("SELECT TotalScore FROM UserInfo"), 500);
}

TEST_F(ResultSavingTest, AResultThatMeetsALockIsWrittenOnceTheLockIsGone) {
    {
        RawDatabase other(file());
        other.exec("BEGIN IMMEDIATE");
        controller->GameOver(true, 2, 300, 10, 300);
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(levelRows(), 0);
    enter(6);
    EXPECT_EQ(stored("SELECT StarCount FROM GameLevel WHERE Level = 5"), 2);
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 110);

    // Written once: later chances find nothing left to write.
    enter(7);
    EXPECT_EQ(levelRows(), 1);
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), 110);
}

TEST_F(ResultSavingTest, ALockedFileStillLetsTheChildPlayAndIsReportedOnce) {
    eng::LogCapture log;
    RawDatabase other(file());
    other.exec("BEGIN EXCLUSIVE");
    load("MainMenu");
    LevelHelper::GoGame(*engine, 6);
    frames(1);
    EXPECT_EQ(activeScene(), "Loading") << "the level is entered";
    ASSERT_NE(GameManager::GameLevel, nullptr);
    EXPECT_EQ(GameManager::GameLevel->Level, 6);
    int errors = 0;
    for (const auto& line : log.lines())
        if (line.level == eng::Log::Level::Error) ++errors;
    EXPECT_LE(errors, 1) << "one line for one locked file";
    other.exec("ROLLBACK");
}

TEST_F(ResultSavingTest, TotalsAtTheLimitStayThere) {
    RawDatabase(file()).exec("UPDATE UserInfo SET Gold = 2147483640, TotalScore = 2147483400");
    controller->GameOver(true, 3, 500, 25, 500);
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), INT_MAX);
    EXPECT_EQ(stored("SELECT TotalScore FROM UserInfo"), INT_MAX);

    RawDatabase(file()).exec("UPDATE UserInfo SET Gold = -2147483640");
    enter(6);
    controller->GameOver(false, 0, 0, -25, 0);
    EXPECT_EQ(stored("SELECT Gold FROM UserInfo"), INT_MIN);
}

TEST_F(ResultSavingTest, TheLargestNumberIsTakenAsTheLastLevelWithNoLevelAfterIt) {
    enter(INT_MAX);
    EXPECT_EQ(GameManager::GameLevel->Level, 100);
    GameManager::GameLevel->Level = INT_MAX; // a record read from a damaged row
    controller->GameOver(true, 3, 500, 25, 500);
    EXPECT_NE(find("AllDoneBadge"), nullptr);
    EXPECT_EQ(find("NewGameButton"), nullptr);
    controller->NextLevel();
    frames(1);
    EXPECT_EQ(GameManager::GameLevel->Level, INT_MAX) << "never wrapped round";
    EXPECT_EQ(activeScene(), "YesNo");
}
} // namespace
