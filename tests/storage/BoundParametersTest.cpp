// Every statement the game sends to SQLite is fixed text: the values of a run (gold, scores,
// levels, names) travel as bound parameters only. The same play with other values must send
// exactly the same statements, and none of them may hold a value.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/LevelHelper.h"
#include "kit/CoinController.h"
#include "storage/DatabaseFile.h"
#include "storage/GameTypeService.h"
#include "storage/LevelProgress.h"
#include "storage/RawDatabase.h"
#include "storage/SqliteWork.h"
#include "support/GameFixture.h"
#include "support/StandInGame.h"

namespace {

struct Values {
    int gold, score, level, best, coin;
    const char* name;
};

class BoundParametersTest : public GameFixture {
protected:
    /// Plays start-up, the menus, a level entry, a result and a purchase over a file holding
    /// `v`, and returns every SQL text sent.
    std::set<std::string> play(const Values& v) {
        DatabaseFile::Close();
        std::filesystem::remove(dataDir + "/Numzo.db");
        startEngine();
        registerStandInGame(*engine, "YesNo", 6);
        {
            RawDatabase raw(dataDir + "/Numzo.db");
            raw.exec("CREATE TABLE UserInfo (Id integer primary key autoincrement not null, Gold integer,"
                     " TotalScore integer, UserName text, SoundVolume float, MusicVolume float, AppRank integer)");
            raw.rows("INSERT INTO UserInfo (Gold, TotalScore, UserName) VALUES (?, ?, ?)",
                     {std::to_string(v.gold), std::to_string(v.score), v.name});
        }
        std::set<std::string> sent;
        SqliteWork::SetTrace([&sent](const std::string& sql) { sent.insert(sql); });
        load("MainMenu");
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::YesNoGame && t->OperationTypeId == EnumOperationType::Plus)
                GameManager::ThisGameType = t;
        load("Level");
        LevelHelper::GoGame(*engine, v.level);
        load("YesNo");
        frames(1);
        find("GameController")->getComponent<GameController>()->GameOver(true, 2, v.best, v.coin, v.best);
        LevelProgress::Stored(*GameManager::ThisGameType, v.level);
        CoinController().SetDB(-v.coin);
        SqliteWork::SetTrace({});
        return sent;
    }
};

TEST_F(BoundParametersTest, StatementsAreTheSameTextWhateverTheValues) {
    const Values first{918273, 564738, 37, 402913, 61, "Zeynep'; DROP TABLE UserInfo; --"};
    const Values second{123, 456, 12, 789, 7, "Ali"};
    const std::set<std::string> a = play(first);
    const std::set<std::string> b = play(second);
    ASSERT_GT(a.size(), 10u) << "the play reached the database";
    EXPECT_EQ(a, b) << "a statement's text changed with the values";
    for (const std::string& sql : a)
        for (const std::string& value : {std::to_string(first.gold), std::to_string(first.score),
                                         std::to_string(first.best), std::string("Zeynep")})
            EXPECT_EQ(sql.find(value), std::string::npos) << sql;
}

} // namespace
