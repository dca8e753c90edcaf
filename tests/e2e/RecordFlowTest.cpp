// The record of answers and runs as the real game writes it: one run of each of the eight games
// played from the main menu, then the save file read back. Every answer carries its game,
// operation and level, what was asked and what was given as the screen showed them, a verdict
// that agrees with them and a time; every finished run has one row whose mistakes are the wrong
// answers of its run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/LevelPlayer.h"
#include "support/QuestionSolver.h"
#include "support/RunGame.h"
#include "support/SoakPlayer.h"

using nlohmann::json;

namespace {

/// Whether `given` answers `asked` rightly, as read from the two texts; nullopt where the texts
/// alone cannot tell (the balance's lever).
using Judge = std::function<std::optional<bool>(const std::string& asked, const std::string& given)>;

std::optional<bool> same(const std::string& asked, const std::string& given) { return asked == given; }

/// "3 + 1 = ?" answered "4".
std::optional<bool> filledIn(const std::string& asked, const std::string& given) {
    const auto at = asked.find('?');
    if (at == std::string::npos) return std::nullopt;
    return QuestionSolver::holds(std::string(asked).replace(at, 1, given));
}

/// "3 + 1 = 2" called true ("Doğru") or false.
std::optional<bool> called(const std::string& asked, const std::string& given) {
    const std::optional<bool> truth = QuestionSolver::holds(asked);
    if (!truth) return std::nullopt;
    return *truth == (given == "Doğru");
}

/// "4 Balık" (how many are left to catch, and of what) answered by a catch of "Balık".
std::optional<bool> caught(const std::string& asked, const std::string& given) {
    const auto space = asked.find(' ');
    if (space == std::string::npos) return std::nullopt;
    return asked.substr(space + 1) == given;
}

/// How each game is played here and what its record must then hold.
struct Case {
    const char* scene;
    Judge judge;
    /// Won without a mistake: every answer right, three stars and the game's full earnings.
    bool flawless;
    /// Answers the run gives exactly; 0 where the play decides (at least one).
    int answers;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> list{
        {"WarGame", filledIn, true, 5},
        {"EnglishNumbers", same, true, 8},
        {"MatchCountGame", same, true, 5},
        {"YesNo", called, false, 0},
        // The clock runs out: the number reached is the one wrong answer.
        {"Bubble", [](const std::string&, const std::string&) { return std::optional<bool>(false); }, false, 1},
        {"Collect", caught, false, 0},
        {"PuzzleGame", same, true, 3},
        {"BigOrSmallGame", [](const std::string&, const std::string&) { return std::optional<bool>(); }, false, 0},
    };
    return list;
}

/// Lets the bubble game's clock run out, then goes home.
void runOutTheClock(GameSession& game) {
    LevelPlayer player(game);
    game.run("wait 290");
    player.waitFor([](const json& d) { return LevelPlayer::activeIn(d, "GameCompletePanel"); }, "the time-out");
    game.run("wait 2.5\ntap HomeButton");
    player.waitFor([](const json& d) { return d.value("activeScene", "") == "MainMenu" && !findInDump(d, "LoadingCanvas"); },
                   "the main menu");
}

TEST(RecordFlowTest, EveryGameRecordsItsAnswersAndItsRun) {
    const std::string data = freshTempDir("record-flow");
    const std::vector<PlayedGame> games = SoakPlayer::games();
    ASSERT_EQ(games.size(), cases().size());
    {
        GameSession game(data, 7, {"--mute"});
        SoakPlayer player(game, 7);
        LevelPlayer(game).waitForScene("MainMenu");
        for (const PlayedGame& g : games) {
            try {
                player.enter(g);
                if (std::string(g.scene) == "Bubble")
                    runOutTheClock(game);
                else
                    player.playAndGoOn(g, true);
            } catch (const std::exception& e) {
                FAIL() << "the " << g.name << ": " << e.what() << "\n" << game.errors();
            }
        }
        ASSERT_EQ(game.close(), 0) << game.errors();
    }

    RawDatabase db(data + "/Numzo.db");
    for (std::size_t i = 0; i < games.size(); ++i) {
        const PlayedGame& g = games[i];
        const Case& c = cases()[i];
        ASSERT_STREQ(g.scene, c.scene);
        SCOPED_TRACE(g.name);
        const std::vector<std::string> key{std::to_string(g.gameTypeId), std::to_string(g.operationTypeId)};
        const auto answers = db.rows("SELECT Level, Asked, Given, IsRight, Millis FROM AnswerLog"
                                     " WHERE GameTypeId = ? AND OperationTypeId = ? ORDER BY Id",
                                     key);
        const auto runs = db.rows("SELECT Level, Stars, Coins, Score, Mistakes FROM RunLog"
                                  " WHERE GameTypeId = ? AND OperationTypeId = ?",
                                  key);
        if (c.answers) {
            EXPECT_EQ(answers.size(), static_cast<std::size_t>(c.answers));
        } else {
            EXPECT_FALSE(answers.empty());
        }
        int wrong = 0;
        for (const auto& a : answers) {
            SCOPED_TRACE("asked \"" + a[1] + "\", given \"" + a[2] + "\", right " + a[3]);
            EXPECT_EQ(a[0], "1");
            EXPECT_FALSE(a[1].empty());
            EXPECT_FALSE(a[2].empty());
            const bool right = a[3] == "1";
            EXPECT_TRUE(right || a[3] == "0");
            if (const std::optional<bool> judged = c.judge(a[1], a[2])) {
                EXPECT_EQ(right, *judged);
            }
            if (c.flawless) {
                EXPECT_TRUE(right);
            }
            EXPECT_GE(std::stoll(a[4]), 0);
            wrong += right ? 0 : 1;
        }
        ASSERT_EQ(runs.size(), 1u);
        const auto& r = runs[0];
        EXPECT_EQ(r[0], "1");
        EXPECT_EQ(std::stoi(r[4]), wrong) << "the run's mistakes";
        const int stars = std::stoi(r[1]);
        EXPECT_TRUE(stars >= 0 && stars <= 3) << stars;
        if (c.flawless) {
            EXPECT_EQ(stars, 3);
            EXPECT_EQ(std::stoll(r[2]), g.coin);
            EXPECT_EQ(std::stoll(r[3]), g.score);
        } else {
            EXPECT_GE(std::stoll(r[2]), 0);
            EXPECT_GE(std::stoll(r[3]), 0);
        }
    }
    std::filesystem::remove_all(data);
}

} // namespace
