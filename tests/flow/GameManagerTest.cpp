// Start-up: the tables and the single user row, loaded into the play state.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "flow/GameManager.h"
#include "storage/DatabaseFile.h"
#include "storage/RawDatabase.h"
#include "storage/TempDataDir.h"
#include "storage/UserInfoService.h"

namespace {

// Runs GameManager().StartGame() on a temporary data folder and checks it from two sides: the
// static play state, and the database file read through RawDatabase. The play state is static and
// outlives a test, so it is cleared before and after each one.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPlayState(); }
    void TearDown() override { ResetPlayState(); }
    static void ResetPlayState() {
        GameManager::ThisGameType = nullptr;
        GameManager::GameLevel = nullptr;
        GameManager::UserInfo = nullptr;
        GameManager::IsGameOver = false;
    }

    TempDataDir dir;
    eng::LogCapture log;
};

TEST_F(GameManagerTest, FirstStartCreatesTheTablesAndOneUserWith100Gold) {
    GameManager().StartGame();

    RawDatabase raw(dir.database());
    for (const char* table : {"Character", "GameLevel", "UserInfo"})
        EXPECT_EQ(raw.number("SELECT count(*) FROM sqlite_master WHERE name = ?", {table}), 1) << table;
    // RawDatabase hands back cells as text, so numbers are compared as strings and the volumes
    // read "0.0".
    EXPECT_EQ(raw.rows("SELECT Gold, TotalScore, UserName, SoundVolume, MusicVolume, AppRank FROM UserInfo"),
              (std::vector<std::vector<std::string>>{{"100", "0", "", "0.0", "0.0", "0"}}));

    ASSERT_NE(GameManager::UserInfo, nullptr);
    EXPECT_EQ(GameManager::UserInfo->Gold, 100);
    EXPECT_EQ(GameManager::UserInfo->Id, raw.number("SELECT Id FROM UserInfo")) << "the record knows its row";
}

TEST_F(GameManagerTest, LaterStartsReloadTheStoredRowAndAddNone) {
    GameManager().StartGame();
    // The row is changed without going through the manager, whose record was read before the
    // update. The 340 and 1500 checked below can therefore only come from reading the row again.
    RawDatabase(dir.database()).exec("UPDATE UserInfo SET Gold = 340, TotalScore = 1500");
    auto before = GameManager::UserInfo;

    GameManager().StartGame();
    EXPECT_EQ(RawDatabase(dir.database()).number("SELECT count(*) FROM UserInfo"), 1);
    EXPECT_NE(GameManager::UserInfo, before) << "a fresh record from the database";
    EXPECT_EQ(GameManager::UserInfo->Gold, 340);
    EXPECT_EQ(GameManager::UserInfo->TotalScore, 1500);
}

TEST_F(GameManagerTest, WithSeveralUserRowsTheFirstIsTaken) {
    {
        // The tables do not exist before the first start, so CreateDB has to come before Create.
        // The inner scope destroys the service before the manager starts.
        UserInfoService users;
        users.CreateDB();
        for (int gold : {70, 80}) {
            UserInfo u;
            u.Gold = gold;
            users.Create(u);
        }
    }
    GameManager().StartGame();
    EXPECT_EQ(GameManager::UserInfo->Gold, 70);
    EXPECT_EQ(RawDatabase(dir.database()).number("SELECT count(*) FROM UserInfo"), 2);
}

TEST_F(GameManagerTest, StartLeavesTheRestOfThePlayStateAlone) {
    // An empty GameType is enough, since the check below compares the pointer and not its
    // contents.
    auto chosen = std::make_shared<GameType>();
    GameManager::ThisGameType = chosen;
    GameManager::IsGameOver = true;
    GameManager().StartGame();
    EXPECT_EQ(GameManager::ThisGameType, chosen);
    EXPECT_TRUE(GameManager::IsGameOver);
    EXPECT_EQ(GameManager::GameLevel, nullptr);
}

TEST_F(GameManagerTest, AnUnusableDataFolderStartsANewPlayerInMemory) {
    // "file" is a plain file, so no folder "sub" can exist beneath it and no database can be
    // opened there.
    TempDataDir::write(dir.data() + "/file", "x");
    eng::Paths::setDataDir(dir.data() + "/file/sub");
    GameManager().StartGame();
    ASSERT_NE(GameManager::UserInfo, nullptr);
    EXPECT_EQ(GameManager::UserInfo->Gold, 100);
    EXPECT_TRUE(DatabaseFile::InMemory());
}

} // namespace
