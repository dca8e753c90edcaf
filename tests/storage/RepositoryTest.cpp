// The three stored repositories: tables and columns, inserts, updates, queries, the
// AppRank migration and the operations that are not supported.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Log.h"
#include "storage/CharacterService.h"
#include "storage/GameLevelService.h"
#include "storage/NotImplementedError.h"
#include "storage/RawDatabase.h"
#include "storage/TempDataDir.h"
#include "storage/UserInfoService.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each test starts with the three tables made and empty, because no packaged copy is placed in the
// assets folder. The members are built before SetUp runs, so the paths already point to the
// temporary folder when the first service is created.
class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        CharacterService().CreateDB();
        GameLevelService().CreateDB();
        UserInfoService().CreateDB();
    }

    // Builds a record that is not stored yet. Its Id stays at the default until Create fills it.
    static GameLevel level(EnumGameType game, EnumOperationType op, int number, int stars = 1, int best = 100) {
        GameLevel g;
        g.GameTypeId = game;
        g.OperationTypeId = op;
        g.Level = number;
        g.StarCount = stars;
        g.BestScore = best;
        return g;
    }

    TempDataDir dir;
    eng::LogCapture log;
};

// Compares names, declared types and order through a separate connection, so an extra, missing or
// moved column fails the test.
TEST_F(RepositoryTest, CreateDBMakesEachTableWithExactlyItsColumns) {
    RawDatabase raw(dir.database());
    EXPECT_EQ(raw.columns("UserInfo"), (Rows{{"Id", "INTEGER"},
                                             {"Gold", "INTEGER"},
                                             {"TotalScore", "INTEGER"},
                                             {"UserName", "TEXT"},
                                             {"SoundVolume", "FLOAT"},
                                             {"MusicVolume", "FLOAT"},
                                             {"AppRank", "INTEGER"}}));
    EXPECT_EQ(raw.columns("GameLevel"), (Rows{{"Id", "INTEGER"},
                                              {"OperationTypeId", "INTEGER"},
                                              {"GameTypeId", "INTEGER"},
                                              {"StarCount", "INTEGER"},
                                              {"Level", "INTEGER"},
                                              {"BestScore", "INTEGER"}}));
    EXPECT_EQ(raw.columns("Character"), (Rows{{"Id", "INTEGER"}, {"GUID", "INTEGER"}}));
    // Looks in the stored CREATE text, since the column listing does not show autoincrement.
    for (const char* table : {"UserInfo", "GameLevel", "Character"}) {
        const auto sql = raw.rows("SELECT sql FROM sqlite_master WHERE name = ?", {table}).at(0).at(0);
        EXPECT_NE(sql.find("autoincrement not null"), std::string::npos) << sql;
    }
    // An integer primary key is the rowid itself in SQLite and needs no index, so any index found
    // here would be one added by the code.
    EXPECT_EQ(raw.number("SELECT count(*) FROM sqlite_master WHERE type = 'index'"), 0);
    EXPECT_EQ(raw.number("SELECT count(*) FROM sqlite_master WHERE name = 'GameType'"), 0);
}

// Swaps in a narrower table made by hand, then lets CreateDB widen it. The block closes the raw
// connection before the service works on the table.
TEST_F(RepositoryTest, CreateDBAddsMissingColumnsAndKeepsRows) {
    {
        RawDatabase raw(dir.database());
        raw.exec("DROP TABLE GameLevel;"
                 "CREATE TABLE GameLevel (Id integer primary key autoincrement not null, GameTypeId integer,"
                 " Level integer);"
                 "INSERT INTO GameLevel (GameTypeId, Level) VALUES (1, 7);");
    }
    GameLevelService levels;
    levels.CreateDB();
    // The second call finds all columns present and must change nothing: adding one again would be
    // an error in SQLite.
    levels.CreateDB();
    // The remade table starts empty, so its one inserted row has Id 1.
    auto row = levels.Get(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GameTypeId, EnumGameType::WarGame);
    EXPECT_EQ(row->Level, 7);
    EXPECT_EQ(row->StarCount, 0) << "an added column reads as 0";
    EXPECT_EQ(RawDatabase(dir.database()).columns("GameLevel").size(), 6u);
}

// No CreateDB call follows the table swap, so the new column can come only from the constructor.
TEST_F(RepositoryTest, OlderUserTableGainsAppRankOnConstructionWithValuesKept) {
    {
        RawDatabase raw(dir.database());
        raw.exec("DROP TABLE UserInfo;"
                 "CREATE TABLE UserInfo (Id integer primary key autoincrement not null, Gold integer,"
                 " TotalScore integer, UserName text, SoundVolume float, MusicVolume float);"
                 "INSERT INTO UserInfo (Gold, TotalScore, UserName, SoundVolume, MusicVolume)"
                 " VALUES (350, 1200, 'Ada', 0.5, 0.25);");
    }
    UserInfoService users;
    const auto columns = RawDatabase(dir.database()).columns("UserInfo");
    // Must hold before the last column is read. SQLite appends added columns, so AppRank is
    // expected at the end.
    ASSERT_EQ(columns.size(), 7u);
    EXPECT_EQ(columns.back().at(0), "AppRank");

    auto user = users.Get(0);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Gold, 350);
    EXPECT_EQ(user->TotalScore, 1200);
    EXPECT_EQ(user->UserName, "Ada");
    // 0.5 and 0.25 have exact binary forms, so comparing floats with == is sound here.
    EXPECT_EQ(user->SoundVolume, 0.5f);
    EXPECT_EQ(user->MusicVolume, 0.25f);
    EXPECT_EQ(user->AppRank, 0);
}

TEST_F(RepositoryTest, UserCreateFillsIdAndUpdateOfTheSameRecordReachesTheDisk) {
    UserInfoService users;
    UserInfo user;
    user.Gold = 100;
    // Holds both kinds of quote and a whole statement, so it comes back unchanged only if the text
    // is passed as a value and not pasted into the SQL.
    user.UserName = "O'Brien\"); DROP TABLE UserInfo; --";
    user.SoundVolume = 0.1f;
    // The result is a count of rows, not the new Id. The level test below also gets 1 for its
    // second row. The Id is written into the record passed in.
    EXPECT_EQ(users.Create(user), 1);
    EXPECT_GE(user.Id, 1);

    user.Gold = 125;
    user.TotalScore = 900;
    user.MusicVolume = -0.75f;
    user.AppRank = 4;
    // Works on the same object because Create stored the Id in it, and Update finds the row by
    // that Id.
    EXPECT_TRUE(users.Update(user));

    // Read back through an independent connection: the write is on disk.
    RawDatabase raw(dir.database());
    // The two volumes are left out because their text form is inexact: 0.1f stored as a double
    // reads as about 0.1000000015. The whole-record comparison below covers them.
    EXPECT_EQ(raw.rows("SELECT Id, Gold, TotalScore, UserName, AppRank FROM UserInfo"),
              (Rows{{std::to_string(user.Id), "125", "900", user.UserName, "4"}}));
    EXPECT_EQ(*users.Get(0), user) << "floats and text come back unchanged";
}

TEST_F(RepositoryTest, UserGetIgnoresItsIdAndTakesTheFirstRow) {
    UserInfoService users;
    EXPECT_EQ(users.Get(0), nullptr);
    for (int gold : {10, 20, 30}) {
        UserInfo u;
        u.Gold = gold;
        users.Create(u);
    }
    // Ids 1 and 3 exist while 0, 5 and -1 do not, yet each call must return the first row, with
    // Gold 10.
    for (int id : {0, 1, 3, 5, -1}) {
        auto first = users.Get(id);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Gold, 10) << "Get(" << id << ")";
    }
}

// True means that the statement ran, not that a row matched. Callers cannot use the result to
// learn whether the record exists.
TEST_F(RepositoryTest, UpdateOfAnUnknownIdChangesNothingAndStillReturnsTrue) {
    GameLevelService levels;
    GameLevel stored = level(EnumGameType::WarGame, EnumOperationType::Plus, 1, 2, 200);
    levels.Create(stored);
    GameLevel stray = stored;
    stray.Id = stored.Id + 50;
    stray.StarCount = 3;
    EXPECT_TRUE(levels.Update(stray));
    // The stored row keeps its 2 stars, and the lookup after it shows that Update did not insert
    // the stray record either.
    EXPECT_EQ(*levels.Get(stored.Id), stored);
    EXPECT_EQ(levels.Get(stray.Id), nullptr);
}

TEST_F(RepositoryTest, LevelCreateFillsIdAndALaterUpdateChangesThatRow) {
    GameLevelService levels;
    // Stored first so that the table holds a second row, which would show an Update that touches
    // more than the given Id.
    GameLevel other = level(EnumGameType::YesNoGame, EnumOperationType::Minus, 4);
    levels.Create(other);
    GameLevel record = level(EnumGameType::WarGame, EnumOperationType::Plus, 5, 1, 100);
    EXPECT_EQ(levels.Create(record), 1);
    EXPECT_GE(record.Id, 1);
    EXPECT_NE(record.Id, other.Id);

    record.StarCount = 3;
    record.BestScore = 500;
    EXPECT_TRUE(levels.Update(record));
    EXPECT_EQ(*levels.Get(record.Id), record);
    EXPECT_EQ(*levels.Get(other.Id), other);
    EXPECT_EQ(RawDatabase(dir.database()).number("SELECT BestScore FROM GameLevel WHERE Id = ?", {std::to_string(record.Id)}),
              500);
}

// Pins down the filter rules. Game None means every game and also switches the operation filter
// off. With a game set, the operation must match exactly, even when it is None. Level 0 means any
// level, and the level filter works with or without a game.
TEST_F(RepositoryTest, LevelListFiltersByGameAndOperationAndByLevel) {
    using G = EnumGameType;
    using O = EnumOperationType;
    GameLevelService levels;
    std::vector<GameLevel> stored = {
        level(G::WarGame, O::Plus, 3),          level(G::WarGame, O::Minus, 3),
        level(G::EnglishNumberGame, O::None, 3), level(G::EnglishNumberGame, O::Plus, 2),
        level(G::WarGame, O::Plus, 1),          level(G::EnglishNumberGame, O::None, 1),
        level(G::YesNoGame, O::Plus, 3),
    };
    // Create fills the Ids in place, so this loop must run before the expected lists are built
    // from them.
    for (auto& g : stored) levels.Create(g);
    // Turns positions in the stored list into database Ids, so the cases do not depend on the
    // numbers SQLite hands out.
    auto ids = [&](std::initializer_list<int> indexes) {
        std::vector<int> out;
        for (int i : indexes) out.push_back(stored[static_cast<std::size_t>(i)].Id);
        return out;
    };

    struct Case {
        const char* what;
        GameLevel model;
        std::vector<int> expected;
    };
    // StarCount, BestScore and Id of the model are set on purpose: they play no part.
    GameLevel noise = level(G::None, O::Multiply, 0, 3, 999);
    noise.Id = 2;
    // In the English numbers case, positions 2 and 5 match, but position 3 is left out because its
    // operation is Plus. The war game has no row with None, so asking for that gives an empty
    // list.
    const std::vector<Case> cases = {
        {"everything", level(G::None, O::None, 0, 3, 999), ids({0, 1, 2, 3, 4, 5, 6})},
        {"operation alone is ignored", noise, ids({0, 1, 2, 3, 4, 5, 6})},
        {"level 3 of every game", level(G::None, O::Minus, 3, 2, 1), ids({0, 1, 2, 6})},
        {"English numbers with None", level(G::EnglishNumberGame, O::None, 0), ids({2, 5})},
        {"war game plus", level(G::WarGame, O::Plus, 0), ids({0, 4})},
        {"war game plus level 3", level(G::WarGame, O::Plus, 3), ids({0})},
        {"war game with None matches none", level(G::WarGame, O::None, 0), {}},
        {"no such level", level(G::WarGame, O::Plus, 99), {}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (const auto& row : levels.List(c.model)) got.push_back(row->Id);
        // Compares whole lists, so the rows must also come back in the order they were inserted.
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(RepositoryTest, CharacterListsAllRowsAndGetsTheFirst) {
    CharacterService characters;
    EXPECT_TRUE(characters.List(Character{}).empty());
    EXPECT_EQ(characters.Get(1), nullptr);
    // The rows go in through raw SQL because the service's Create throws. The temporary connection
    // closes at the end of this statement.
    RawDatabase(dir.database()).exec("INSERT INTO Character (GUID) VALUES (11), (22)");
    auto all = characters.List(Character{});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->GUID, 22);
    // The row with Id 2 holds 22, so getting 11 shows that the id passed in is ignored.
    EXPECT_EQ(characters.Get(2)->GUID, 11);
}

TEST_F(RepositoryTest, UnsupportedOperationsThrowNotImplemented) {
    UserInfo user;
    Character character;
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"CharacterService.Create", [&] { CharacterService().Create(character); }},
        {"CharacterService.Update", [&] { CharacterService().Update(character); }},
        {"CharacterService.Delete", [&] { CharacterService().Delete(1); }},
        {"UserInfoService.List", [&] { UserInfoService().List(user); }},
        {"UserInfoService.Delete", [&] { UserInfoService().Delete(1); }},
        {"GameLevelService.Delete", [&] { GameLevelService().Delete(1); }},
    };
    for (const auto& [name, call] : calls) EXPECT_THROW(call(), NotImplementedError) << name;
}

TEST(RepositoryConstructionTest, OnlyUserInfoServiceTouchesTheDatabaseWhenBuilt) {
    TempDataDir dir;
    eng::LogCapture log;
    GameLevelService levels;
    CharacterService characters;
    EXPECT_FALSE(std::filesystem::exists(dir.database()));
    UserInfoService users;
    EXPECT_TRUE(std::filesystem::exists(dir.database()));
}

// The texts are compared character by character, including the uneven spaces after commas.
TEST(RecordTextTest, TextFormsForTheLog) {
    UserInfo user;
    user.Id = 1;
    user.Gold = 100;
    user.TotalScore = 2500;
    user.UserName = "Ece";
    user.SoundVolume = 0.5f;
    user.MusicVolume = 0.1f;
    user.AppRank = 3;
    // TotalScore is printed under the label BestScore, and 0.1f must appear as 0.1 without extra
    // digits.
    EXPECT_EQ(user.ToString(),
              "[UserInfo: Id=1, Gold=100,UserName=Ece,BestScore=2500,SoundVolume=0.5,MusicVolume=0.1,AppRank=3]");
    EXPECT_EQ(UserInfo{}.ToString(),
              "[UserInfo: Id=0, Gold=0,UserName=,BestScore=0,SoundVolume=0,MusicVolume=0,AppRank=0]");

    GameLevel g;
    g.Id = 7;
    g.OperationTypeId = EnumOperationType::DividedBy;
    g.GameTypeId = EnumGameType::WarGame;
    g.StarCount = 2;
    g.Level = 12;
    g.BestScore = 400;
    // The operation is printed as its number, 4 for DividedBy, while the game type is printed by
    // name. The prefix is the same for all three record types.
    EXPECT_EQ(g.ToString(), "[UserInfo: Id=7, OperationTypeId=4,StarCount=2,Level=12,BestScore=400,GameTypeId=WarGame]");

    Character c;
    c.Id = 3;
    c.GUID = -9;
    EXPECT_EQ(c.ToString(), "[UserInfo: Id=3, GUID=-9]");
}

} // namespace
