// The bubble game played through the real binary from the main menu, by reading the screen:
// the current number, the goal and the bubbles flying about, tapped by name where they are.
// One run reaches the goal and is saved; one lets the clock run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/RunGame.h"

using nlohmann::json;

namespace {

const char* const kOperations[] = {"Plus", "Minus", "Multiply", "DividedBy"};

std::optional<long long> apply(int op, long long a, long long b) {
    long long r = 0;
    switch (op) {
    case 0: r = a + b; break;
    case 1: r = a - b; break;
    case 2: r = a * b; break;
    default:
        if (b == 0) return std::nullopt;
        r = a / b;
    }
    if (r < -1000000 || r > 1000000) return std::nullopt;
    return r;
}

/// Whether `goal` can be made from `from` in at most `moves` calculations.
bool within(long long from, long long goal, int moves) {
    if (from == goal) return true;
    if (moves == 0) return false;
    for (int op = 0; op < 4; ++op)
        for (int d = 0; d < 10; ++d)
            if (auto next = apply(op, from, d); next && *next != from && within(*next, goal, moves - 1)) return true;
    return false;
}

constexpr int kFarthest = 3;

/// Calculations from `from` to `goal`; beyond kFarthest, how far apart the numbers are, so a
/// number thrown far off by a stray touch is brought back step by step.
long long distance(long long from, long long goal) {
    for (int k = 0; k <= kFarthest; ++k)
        if (within(from, goal, k)) return k;
    return kFarthest + 1 + (from > goal ? from - goal : goal - from);
}

struct Move {
    std::string operation; // "Plus", ...
    int digit = 0;
};

/// What a child who can count ahead would touch now: among the operations and digits flying,
/// the pair that brings the goal nearest, if any brings it nearer at all.
std::optional<Move> nextMove(long long current, long long goal, const std::vector<std::string>& bubbles) {
    std::optional<Move> best;
    long long bestDistance = distance(current, goal);
    for (int op = 0; op < 4; ++op) {
        const std::string opName = "Bubble_" + std::string(kOperations[op]);
        if (std::find(bubbles.begin(), bubbles.end(), opName) == bubbles.end()) continue;
        for (int d = 0; d < 10; ++d) {
            if (std::find(bubbles.begin(), bubbles.end(), "Bubble_" + std::to_string(d)) == bubbles.end()) continue;
            auto next = apply(op, current, d);
            if (!next) continue;
            const long long k = distance(*next, goal);
            if (k < bestDistance) {
                bestDistance = k;
                best = Move{kOperations[op], d};
            }
        }
    }
    return best;
}

std::string textOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o ? o->value("text", "") : "";
}

bool activeIn(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

/// The names of the bubbles flying now.
std::vector<std::string> bubblesIn(const json& dump) {
    std::vector<std::string> names;
    std::function<void(const json&)> walk = [&](const json& o) {
        if (o.value("tag", "") == "Ball" && o.value("active", false)) names.push_back(o.value("name", ""));
        for (const auto& c : o["children"]) walk(c);
    };
    for (const auto& s : dump["scenes"])
        for (const auto& o : s["objects"]) walk(o);
    return names;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class BubbleGameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("bubble-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    /// Dumps every few frames until `ok` holds; throws after `polls` polls of 10 frames.
    json waitFor(GameSession& game, const std::function<bool(const json&)>& ok, const std::string& what,
                 int polls = 200) {
        return game.waitFor(ok, what, polls, 10);
    }

    /// From the main menu through the bubble game's page and level map into level 1.
    json enterLevelOne(GameSession& game) {
        waitFor(
            game, [](const json& d) { return d.value("activeScene", "") == "MainMenu"; }, "the main menu");
        for (int page = 0; page < 2; ++page) {
            game.run("tap NextPage");
            game.run("wait 0.5");
        }
        game.run("tap Card_Bubble_None");
        waitFor(
            game, [](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); }, "the level map");
        game.run("tap Level1");
        return waitFor(
            game,
            [](const json& d) {
                return d["activeScene"] == "Bubble" && !findInDump(d, "LoadingCanvas") &&
                       !textOf(d, "SourceText").empty();
            },
            "the level run");
    }

    long long user(const std::string& column) {
        return RawDatabase(data + "/Numzo.db").number("SELECT " + column + " FROM UserInfo");
    }
    long long level(const std::string& column) {
        return RawDatabase(data + "/Numzo.db")
            .number("SELECT " + column + " FROM GameLevel WHERE GameTypeId = 3 AND Level = 1");
    }

    std::string data;
};

TEST_F(BubbleGameFlowTest, ALevelIsWonFromTheMainMenuByTappingBubblesAndSaved) {
    GameSession game(data, 7);
    json d = enterLevelOne(game);
    const long long goal = std::stoll(textOf(d, "DestinationText"));
    int moves = 0;
    // The clock gives 300 seconds; each poll that finds no good pair lets 10 frames go by.
    for (int poll = 0; poll < 2000 && !activeIn(d, "GameCompletePanel"); ++poll, d = game.dump()) {
        const long long current = std::stoll(textOf(d, "SourceText"));
        if (current == goal) {
            game.run("frames 10");
            continue;
        }
        const std::optional<Move> move = nextMove(current, goal, bubblesIn(d));
        if (!move) {
            game.run("frames 10");
            continue;
        }
        // A tap resolves the bubble where it is at once, so a bubble seen in this dump is there.
        game.run("tap Bubble_" + move->operation);
        const json chosen = game.dump();
        if (!has(bubblesIn(chosen), "Bubble_" + std::to_string(move->digit))) continue;
        game.run("tap Bubble_" + std::to_string(move->digit));
        ++moves;
    }
    ASSERT_TRUE(activeIn(d, "GameCompletePanel")) << "the clock ran out after " << moves << " moves";
    EXPECT_EQ(textOf(d, "SourceText"), std::to_string(goal));
    game.run("wait 2.5");
    d = game.dump();
    const std::string coins = textOf(d, "ResultCoinText");
    ASSERT_FALSE(coins.empty());
    EXPECT_GT(std::stoll(coins), 0) << "the seconds left are paid out";
    EXPECT_EQ(textOf(d, "ResultScoreText"), std::to_string(5 * std::stoll(coins)));
    EXPECT_TRUE(activeIn(d, "NewGameButton"));
    EXPECT_GE(level("StarCount"), 1);
    EXPECT_EQ(level("BestScore"), 5 * std::stoll(coins));
    EXPECT_EQ(user("Gold"), 100 + std::stoll(coins));
    EXPECT_EQ(game.close(), 0) << game.errors();
}

TEST_F(BubbleGameFlowTest, WhenTheClockRunsOutTheRunEndsWithoutStarsAndNothingIsSaved) {
    GameSession game(data, 8);
    enterLevelOne(game);
    game.run("wait 290");
    json d = game.dump();
    EXPECT_FALSE(activeIn(d, "GameCompletePanel"));
    d = waitFor(
        game, [](const json& now) { return activeIn(now, "GameCompletePanel"); }, "the time-out", 200);
    EXPECT_EQ(textOf(d, "textStopwatch"), "0");
    EXPECT_TRUE(activeIn(d, "AgainButton"));
    EXPECT_FALSE(activeIn(d, "NewGameButton"));
    EXPECT_EQ(textOf(d, "ResultCoinText"), "0");
    EXPECT_EQ(level("count(*)"), 0);
    EXPECT_EQ(user("Gold"), 100);
    EXPECT_EQ(game.close(), 0) << game.errors();
}

} // namespace
