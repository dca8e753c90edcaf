// The puzzle game played through the real binary from the main menu with scripted drags:
// a run without a mistake, one with a mistake, a bought level of four pieces, and what each
// stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

using nlohmann::json;

namespace {

constexpr int kPuzzleGame = 7, kNoOperation = 0, kMenuPagesBefore = 6;
// Between the board and the row of pieces: a finger here is over neither.
constexpr int kGapY = 1250;

std::string textOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o ? o->value("text", "") : "";
}

bool activeIn(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

class PuzzleGameFlowTest : public ::testing::Test {
  protected:
    void SetUp() override { data = freshTempDir("puzzle-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    /// Through the loading screen until level `number` is up with its board of `pieces` slots
    /// mixed (the run before it stays on screen until the loading screen covers it).
    json enterRun(GameSession& game, int number, int pieces) {
        game.waitFor(
            [&](const json& now) {
                const json* board = findInDump(now, "QuestionObjectParent");
                return now.value("activeScene", "") == "PuzzleGame" && !findInDump(now, "LoadingCanvas") &&
                       !activeIn(now, "GameCompletePanel") && textOf(now, "LevelText") == std::to_string(number) &&
                       board && static_cast<int>((*board)["children"].size()) == pieces;
            },
            "level " + std::to_string(number) + " with " + std::to_string(pieces) + " pieces");
        game.run("wait 0.5"); // mixed and faded in
        return game.dump();
    }

    /// Drags piece `i` onto its own slot and waits until the coins show `coins`.
    json place(GameSession& game, int i, int coins) {
        const std::string n = std::to_string(i);
        game.run("drag AnwersObjectParent/" + n + " QuestionObjectParent/" + n);
        return game.waitFor([&](const json& d) { return textOf(d, "CoinText") == std::to_string(coins); },
                            "coins " + std::to_string(coins) + " after piece " + n);
    }

    /// Carries piece `i` to slot `j` of a one-line board from straight below it and lets go.
    void misplace(GameSession& game, const json& now, int i, int j) {
        const json* target =
            findPathInDump(now, "PuzzleGame/GameCanvas/Board/QuestionObjectParent/" + std::to_string(j));
        ASSERT_NE(target, nullptr);
        const json& r = target->at("rect");
        const int x = static_cast<int>(r.value("x", 0.0) + r.value("w", 0.0) / 2);
        game.run("hold AnwersObjectParent/" + std::to_string(i));
        game.run("move " + std::to_string(x) + " " + std::to_string(kGapY));
        game.run("move QuestionObjectParent/" + std::to_string(j));
        game.run("release");
    }

    json settleResult(GameSession& game) {
        game.run("wait 2.5");
        return game.dump();
    }

    void expectResult(const json& d, int stars, int coins) {
        ASSERT_TRUE(activeIn(d, "GameCompletePanel"));
        int filled = 0;
        for (int i = 0; i < 3; ++i) {
            const json* fill = findInDump(d, "Star" + std::to_string(i) + "Fill");
            ASSERT_NE(fill, nullptr);
            if (fill->at("rect").value("w", 0.0) > 0) ++filled;
        }
        EXPECT_EQ(filled, stars) << "stars shown";
        EXPECT_EQ(textOf(d, "ResultCoinText"), std::to_string(coins));
        EXPECT_EQ(textOf(d, "ResultScoreText"), std::to_string(20 * coins));
        EXPECT_TRUE(activeIn(d, "NewGameButton"));
    }

    long long level(const std::string& column, int number) {
        return RawDatabase(data + "/Numzo.db")
            .number("SELECT " + column + " FROM GameLevel WHERE GameTypeId = ? AND OperationTypeId = ? AND Level = ?",
                    {std::to_string(kPuzzleGame), std::to_string(kNoOperation), std::to_string(number)});
    }
    long long gold() { return RawDatabase(data + "/Numzo.db").number("SELECT Gold FROM UserInfo"); }

    std::string data;
};

TEST_F(PuzzleGameFlowTest, PuzzlesArePlayedFromTheMainMenuAndStoredWithStarsByMistakes) {
    GameSession game(data, 11);
    game.waitFor([](const json& d) { return d.value("activeScene", "") == "MainMenu"; }, "the main menu");
    for (int p = 0; p < kMenuPagesBefore; ++p) game.run("tap NextPage\nwait 0.5");
    game.run("tap Card_PuzzleGame_None");
    game.waitFor([](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); }, "the level map");

    // Level 1 without a mistake: three pieces, three stars.
    game.run("tap Level1");
    enterRun(game, 1, 3);
    for (int i = 0; i < 3; ++i) place(game, i, 5 * (i + 1));
    json d = settleResult(game);
    expectResult(d, 3, 15);
    EXPECT_EQ(level("StarCount", 1), 3);
    EXPECT_EQ(level("BestScore", 1), 300);
    EXPECT_EQ(gold(), 115);

    // Level 2 with one piece let go over a slot that is not its own: two stars.
    game.run("tap NewGameButton");
    d = enterRun(game, 2, 3);
    misplace(game, d, 0, 2);
    d = game.waitFor([](const json& now) { return findPathInDump(now, "PuzzleGame/GameCanvas/AnwersObjectParent/0"); },
                     "the piece back in the row");
    EXPECT_EQ(textOf(d, "CoinText"), "0");
    for (int i = 0; i < 3; ++i) place(game, i, 5 * (i + 1));
    d = settleResult(game);
    expectResult(d, 2, 15);
    EXPECT_EQ(level("StarCount", 2), 2);
    EXPECT_EQ(gold(), 130);

    // Level 5, two above the one due next, bought for 100: four pieces.
    game.run("tap LevelMapButton");
    game.waitFor([](const json& now) { return now["activeScene"] == "Level" && activeIn(now, "Level5"); }, "the map");
    game.run("tap Level5");
    enterRun(game, 5, 4);
    for (int i : {3, 0, 1, 2}) place(game, i, 5 * (i == 3 ? 1 : i + 2));
    d = settleResult(game);
    expectResult(d, 3, 20);
    EXPECT_EQ(level("StarCount", 5), 3);
    EXPECT_EQ(level("BestScore", 5), 400);
    EXPECT_EQ(gold(), 50);

    EXPECT_EQ(game.close(), 0) << game.errors();
}

} // namespace
