// The listening game played through the real binary from the main menu, answering by what the
// dump says the game is saying: a level won with three stars, one lost, and what was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

using nlohmann::json;

namespace {

std::string textOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o ? o->value("text", "") : "";
}

bool activeIn(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

/// What the game is saying: the clip of its controller's voice, and whether it plays.
json voice(const json& dump) {
    const json* o = findInDump(dump, "EnglishNumberGameController");
    return o && o->contains("audio") ? (*o)["audio"] : json{{"clip", ""}, {"playing", false}};
}

/// The numbers on the buttons, read from their names.
std::vector<std::string> buttons(const json& dump) {
    std::vector<std::string> out;
    if (const json* grid = findInDump(dump, "ParentObj"))
        for (const auto& b : (*grid)["children"]) out.push_back(b.value("name", "").substr(7));
    return out;
}

class EnglishNumbersFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("english-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    /// From the level map into the run, until the first number is being said.
    json enterAndListen(GameSession& game) {
        return game.waitFor(
            [](const json& d) {
                return d.value("activeScene", "") == "EnglishNumbers" && !findInDump(d, "LoadingCanvas") &&
                       voice(d).value("playing", false);
            },
            "the first number to be said");
    }

    /// From the main menu, the listening game's card, to level 1 with its first number said.
    json openFirstLevel(GameSession& game) {
        game.waitFor([](const json& d) { return d.value("activeScene", "") == "MainMenu"; }, "the main menu");
        for (int page = 0; page < 3; ++page) {
            game.run("tap NextPage");
            game.run("wait 0.5");
        }
        game.run("tap Card_EnglishNumbers_None");
        game.waitFor([](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); },
                     "the level map");
        game.run("tap Level1");
        json d = enterAndListen(game);
        EXPECT_EQ(textOf(d, "LevelText"), "1");
        return d;
    }

    /// Taps `number`, waits until `counted` holds, then lets the answer moment pass (after a
    /// right answer the next number is said when it ends) and returns the screen then.
    json tapNumber(GameSession& game, const std::string& number, const std::function<bool(const json&)>& counted,
                   const std::string& what) {
        game.run("tap number_" + number);
        game.waitFor(counted, what);
        game.run("wait 0.7");
        return game.dump();
    }

    long long level(const std::string& column, int n) {
        return RawDatabase(data + "/Numzo.db")
            .number("SELECT " + column + " FROM GameLevel WHERE GameTypeId = ? AND Level = ?",
                    {std::to_string(kEnglishGame), std::to_string(n)});
    }
    long long user(const std::string& column) {
        return RawDatabase(data + "/Numzo.db").number("SELECT " + column + " FROM UserInfo");
    }

    static constexpr int kEnglishGame = 2;
    std::string data;
};

TEST_F(EnglishNumbersFlowTest, EightNumbersFoundByEarWinThreeStars) {
    GameSession game(data, 11);
    json d = openFirstLevel(game);
    EXPECT_EQ(buttons(d), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));

    // Not heard well: the speaker says it again.
    const std::string first = voice(d)["clip"];
    game.waitFor([](const json& now) { return !voice(now).value("playing", true); }, "the number to end");
    game.run("tap ReplayButton");
    d = game.dump();
    EXPECT_EQ(voice(d)["clip"], first);
    EXPECT_TRUE(voice(d)["playing"].get<bool>());

    for (int k = 1; k <= 8; ++k) {
        const std::string heard = voice(d)["clip"];
        const std::string score = std::to_string(10 * k);
        d = tapNumber(
            game, heard,
            [&](const json& now) {
                return textOf(now, "ScoreText") == score;
            },
            "score " + score + " after tapping " + heard);
    }
    game.run("wait 2.5");
    d = game.dump();
    ASSERT_TRUE(activeIn(d, "GameCompletePanel"));
    EXPECT_EQ(findInDump(d, "GameCompletePanelCard")->value("state", ""), "3");
    EXPECT_EQ(textOf(d, "ResultCoinText"), "40");
    EXPECT_EQ(textOf(d, "ResultScoreText"), "80");
    EXPECT_TRUE(activeIn(d, "NewGameButton"));
    EXPECT_EQ(level("StarCount", 1), 3);
    EXPECT_EQ(level("BestScore", 1), 80);
    EXPECT_EQ(user("Gold"), 140);

    // The next level plays the next ten numbers.
    game.run("tap NewGameButton");
    d = enterAndListen(game);
    EXPECT_EQ(textOf(d, "LevelText"), "2");
    EXPECT_EQ(buttons(d).front(), "10");
    EXPECT_EQ(game.close(), 0) << game.errors();
}

TEST_F(EnglishNumbersFlowTest, FiveTriesSpentOnNumbersNotSaidLoseTheLevel) {
    GameSession game(data, 12);
    json d = openFirstLevel(game);
    for (int miss = 1; miss <= 5; ++miss) {
        const std::string heard = voice(d)["clip"];
        std::string wrong;
        for (const std::string& n : buttons(d))
            if (n != heard && wrong.empty()) wrong = n;
        const std::string left = std::to_string(5 - miss);
        d = tapNumber(
            game, wrong, [&](const json& now) { return textOf(now, "Heal") == left; },
            "tries " + left + " after tapping " + wrong + " for " + heard);
        EXPECT_EQ(voice(d)["clip"], heard) << "the question stays";
    }
    game.run("wait 2.5");
    d = game.dump();
    ASSERT_TRUE(activeIn(d, "GameCompletePanel"));
    EXPECT_EQ(findInDump(d, "GameCompletePanelCard")->value("state", ""), "0");
    EXPECT_TRUE(activeIn(d, "AgainButton"));
    EXPECT_FALSE(activeIn(d, "NewGameButton"));
    EXPECT_EQ(level("count(*)", 1), 0);
    EXPECT_EQ(user("Gold"), 100);
    EXPECT_EQ(user("TotalScore"), 0);
    EXPECT_EQ(game.close(), 0) << game.errors();
}

} // namespace
