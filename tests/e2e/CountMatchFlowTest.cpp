// The count-match game played through the real binary from the main menu, counting the
// pictures the screen shows: a run without a mistake, one with a mistake, their stored rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

/// For each option, whether its number is how many pictures of its kind the board shows;
/// empty while no board is up.
std::vector<bool> judged(const json& dump) {
    // The loading screen counts as no board, because the scene can already be the active one while
    // it is still up.
    if (dump.value("activeScene", "") != "MatchCountGame" || findInDump(dump, "LoadingCanvas")) return {};
    const json* board = findInDump(dump, "QuestionObjectParent");
    if (!board || board->at("children").empty()) return {};
    std::map<std::string, int> counts;
    for (const json& p : board->at("children")) ++counts[p.value("name", "")];
    std::vector<bool> out;
    for (int k = 0; k < 4; ++k) {
        const json* o = findInDump(dump, "Options" + std::to_string(k));
        // One option without both its picture and its number empties the whole result, so a caller
        // gets four verdicts or none, never a shorter list.
        if (!o || o->at("children").size() < 2) return {};
        const std::string kind = o->at("children")[0].value("name", "");
        const std::string number = o->at("children")[1].value("text", "");
        // The lookup by `count` comes first because `counts[kind]` would insert a zero for a
        // missing kind. An option whose kind is not on the board is therefore judged wrong even if
        // its number reads "0". Three pictures of a kind match only the text "3".
        out.push_back(counts.count(kind) && std::to_string(counts[kind]) == number);
    }
    return out;
}

/// The board and the options as the screen shows them, as one line.
std::string shown(const json& dump) {
    // Names are joined in the order of the dump, so the same pictures in another order also make a
    // different line.
    std::string out;
    if (const json* board = findInDump(dump, "QuestionObjectParent"))
        for (const json& p : board->at("children")) out += p.value("name", "") + " ";
    for (int k = 0; k < 4; ++k)
        if (const json* o = findInDump(dump, "Options" + std::to_string(k)))
            for (const json& c : o->at("children")) out += "| " + c.value("name", "") + " " + c.value("text", "");
    return out;
}

// Gives the first option with the wanted verdict: for verdicts false, true, false, false, asking
// for a right one gives 1 and for a wrong one 0. With no board up the list is empty and this
// throws, which fails the test.
int pick(const json& dump, bool right) {
    const std::vector<bool> options = judged(dump);
    for (int k = 0; k < static_cast<int>(options.size()); ++k)
        if (options[k] == right) return k;
    throw std::runtime_error(std::string("no ") + (right ? "right" : "wrong") + " option on the board");
}

class CountMatchFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("countmatch-flow"); }
    // The session is a local of the test body, so it is destroyed before its folder is removed
    // here.
    void TearDown() override { std::filesystem::remove_all(data); }

    /// Through the loading screen into a run of `number` with its first board up.
    json enterRun(GameSession& game, int number) {
        const std::string shownLevel = std::to_string(number);
        // The level text is checked along with the board, so a board of the run before cannot pass
        // for the new one.
        return game.waitFor(
            [&](const json& d) { return textOf(d, "LevelText") == shownLevel && judged(d).size() == 4; },
            "the first board of level " + shownLevel);
    }

    /// Taps an option and waits out the moment after the answer, when the next one is taken.
    json answer(GameSession& game, const json& now, bool right) {
        // The choice is made from `now`, not from the live screen, so the caller must pass the
        // latest dump.
        game.run("tap Options" + std::to_string(pick(now, right)));
        game.run("wait 0.6");
        return game.dump();
    }

    // The expected totals start from nothing, so this needs a run with no right answer yet: the
    // third answer must show score 300 and 15 coins.
    json playFiveRight(GameSession& game, json now) {
        for (int k = 1; k <= 5; ++k) {
            now = answer(game, now, true);
            EXPECT_EQ(textOf(now, "ScoreText"), std::to_string(100 * k));
            EXPECT_EQ(textOf(now, "CoinText"), std::to_string(5 * k));
        }
        game.run("wait 2.5");
        return game.dump();
    }

    // A failed ASSERT leaves only this function, and the test goes on to its row checks. Coins and
    // score are the same for any star count: five answers at 5 and 100 each.
    void expectResult(const json& d, int stars) {
        ASSERT_TRUE(activeIn(d, "GameCompletePanel"));
        const json* card = findInDump(d, "GameCompletePanelCard");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->value("state", ""), std::to_string(stars));
        EXPECT_EQ(textOf(d, "ResultCoinText"), "25");
        EXPECT_EQ(textOf(d, "ResultScoreText"), "500");
        EXPECT_TRUE(activeIn(d, "NewGameButton"));
    }

    long long level(const std::string& column, int number) {
        // The column name is joined into the text because SQL cannot bind one as a parameter. The
        // database is opened anew on each call, while the game still runs.
        return RawDatabase(data + "/Numzo.db")
            .number("SELECT " + column + " FROM GameLevel WHERE GameTypeId = ? AND OperationTypeId = ? AND Level = ?",
                    {std::to_string(kMatchCountGame), "0", std::to_string(number)});
    }

    long long user(const std::string& column) {
        return RawDatabase(data + "/Numzo.db").number("SELECT " + column + " FROM UserInfo");
    }

    static constexpr int kMatchCountGame = 6;
    std::string data;
};

TEST_F(CountMatchFlowTest, ARunWithoutAMistakeWinsThreeStarsAndOneWithAMistakeTwo) {
    GameSession game(data, 5);
    game.waitFor([](const json& d) { return d.value("activeScene", "") == "MainMenu"; }, "the main menu");
    for (int page = 0; page < 5; ++page) {
        game.run("tap NextPage");
        game.run("wait 0.4");
    }
    game.run("tap Card_MatchCountGame_None");
    game.waitFor([](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); }, "the level map");
    game.run("tap Level1");
    json d = enterRun(game, 1);
    expectResult(playFiveRight(game, d), 3);
    EXPECT_EQ(level("StarCount", 1), 3);
    EXPECT_EQ(level("BestScore", 1), 500);
    // The 25 coins of the run come on top of 100 the new player starts with.
    EXPECT_EQ(user("Gold"), 125);
    EXPECT_EQ(user("TotalScore"), 500);

    // Level 2 from the result screen, with one wrong answer on the way.
    game.run("tap NewGameButton");
    d = enterRun(game, 2);
    EXPECT_EQ(textOf(d, "ScoreText"), "0");
    // Taken before the wrong tap, to be compared with the screen after it.
    const std::string before = shown(d);
    d = answer(game, d, false);
    EXPECT_EQ(textOf(d, "ScoreText"), "0") << "a wrong answer pays nothing";
    EXPECT_EQ(shown(d), before) << "and the board stays";
    // The mistake came before any right answer and paid nothing, so the totals still climb from
    // 100 to 500, and only the stars drop to 2.
    expectResult(playFiveRight(game, d), 2);
    EXPECT_EQ(level("StarCount", 2), 2);
    EXPECT_EQ(level("BestScore", 2), 500);
    EXPECT_EQ(level("StarCount", 1), 3) << "level 1 keeps its own row";
    // Both totals add up over the runs: 125 and 25 coins, 500 and 500 points.
    EXPECT_EQ(user("Gold"), 150);
    EXPECT_EQ(user("TotalScore"), 1000);

    EXPECT_EQ(game.close(), 0) << game.errors();
}

} // namespace
