// The war game played through the real binary from the main menu, answering by reading the
// screen: results, stars, the saved rows and gold, the next level, and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/QuestionSolver.h"
#include "support/RunGame.h"
#include "support/WarScreen.h"

using nlohmann::json;

namespace {

const json* child(const json& object, const std::string& name) {
    for (const auto& c : object["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

std::string textOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o ? o->value("text", "") : "";
}

bool activeIn(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

using Shown = WarScreen;
std::optional<Shown> shownQuestion(const json& dump) { return WarScreen::read(dump); }

class WarGameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("wargame-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    /// Dumps every few frames until `ok` holds; throws (ending the test) after about 10 s of
    /// game time, with the last dump's scene and the game's log.

    json waitForScene(GameSession& game, const std::string& scene) {
        return game.waitFor([&](const json& d) { return d.value("activeScene", "") == scene; }, "scene " + scene);
    }

    /// Through the loading screen into a level run with its first question up.
    json enterRun(GameSession& game) {
        return game.waitFor([](const json& d) { return shownQuestion(d) && !findInDump(d, "LoadingCanvas"); },
                            "the first question after loading");
    }

    /// Taps answer button `index` and lets its answer moment pass, so the next question shows.
    static void tapAnswer(GameSession& game, int index) {
        game.run("tap OptionButton" + std::to_string(index));
        game.run("wait 0.65");
    }

    /// Answers the question shown right and waits until the game has counted it: the score is
    /// `answered` x 100 and, unless the run is over, the next question is up.
    json answerRight(GameSession& game, const json& now, int answered, int* divisions = nullptr) {
        std::optional<Shown> s = shownQuestion(now);
        if (!s) throw std::runtime_error("no question shown");
        const int pick = QuestionSolver::solve(s->question, s->options);
        if (pick < 0) throw std::runtime_error("no single right option for " + s->question);
        if (divisions && s->division) ++*divisions;
        tapAnswer(game, pick);
        const std::string score = std::to_string(100 * answered), coins = std::to_string(5 * answered);
        return game.waitFor(
            [&](const json& d) {
                return textOf(d, "ScoreText") == score && textOf(d, "CoinText") == coins &&
                       (answered == 5 || shownQuestion(d));
            },
            "score " + score + " after answering " + s->question + " with " + s->options[pick]);
    }

    /// Five right answers in a row from the question shown in `now`; returns the result screen
    /// once it has settled.
    json playFiveRight(GameSession& game, json now, int* divisions = nullptr) {
        for (int k = 1; k <= 5; ++k) now = answerRight(game, now, k, divisions);
        game.run("wait 2.5");
        return game.dump();
    }

    void expectResult(const json& d, int stars) {
        ASSERT_TRUE(activeIn(d, "GameCompletePanel"));
        const json* card = findInDump(d, "GameCompletePanelCard");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->value("state", ""), std::to_string(stars)) << "the result animation played";
        // A star shows once its fill has grown from scale 0 to full size.
        int filled = 0;
        for (int i = 0; i < 3; ++i) {
            const json* fill = findInDump(d, "Star" + std::to_string(i) + "Fill");
            ASSERT_NE(fill, nullptr);
            if (fill->at("rect").value("w", 0.0) > 0) ++filled;
        }
        EXPECT_EQ(filled, stars) << "stars shown";
        EXPECT_EQ(textOf(d, "ResultCoinText"), "25");
        EXPECT_EQ(textOf(d, "ResultScoreText"), "500");
        EXPECT_TRUE(activeIn(d, "NewGameButton"));
        EXPECT_FALSE(activeIn(d, "AgainButton"));
    }

    long long levelColumn(const std::string& column, int game, int operation, int level) {
        RawDatabase db(data + "/Numzo.db");
        return db.number("SELECT " + column +
                             " FROM GameLevel WHERE GameTypeId = ? AND OperationTypeId = ? AND Level = ?",
                         {std::to_string(game), std::to_string(operation), std::to_string(level)});
    }

    long long user(const std::string& column) {
        return RawDatabase(data + "/Numzo.db").number("SELECT " + column + " FROM UserInfo");
    }

    std::string data;
};

constexpr int kWarGame = 1, kPlus = 1, kDividedBy = 4;
const std::string kHeroDamage = "WarGame/player/CanvasHealBar/HealBar";

TEST_F(WarGameFlowTest, LevelsArePlayedSavedAndContinuedFromTheMainMenu) {
    GameSession game(data, 7);
    waitForScene(game, "MainMenu");

    // Level 1 of addition without a mistake: three stars.
    game.run("tap Card_WarGame_Plus");
    game.waitFor([](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); }, "the level map");
    game.run("tap Level1");
    json d = enterRun(game);
    EXPECT_EQ(textOf(d, "LevelText"), "1");
    d = playFiveRight(game, d);
    expectResult(d, 3);
    EXPECT_EQ(levelColumn("count(*)", kWarGame, kPlus, 1), 1);
    EXPECT_EQ(levelColumn("StarCount", kWarGame, kPlus, 1), 3);
    EXPECT_EQ(levelColumn("BestScore", kWarGame, kPlus, 1), 500);
    EXPECT_EQ(user("Gold"), 125);
    EXPECT_EQ(user("TotalScore"), 500);

    // Level 2 straight from the result; one wrong answer lets an enemy hit the hero.
    game.run("tap NewGameButton");
    d = enterRun(game);
    EXPECT_EQ(textOf(d, "LevelText"), "2");
    EXPECT_EQ(textOf(d, "ScoreText"), "0");
    {
        std::optional<Shown> s = shownQuestion(d);
        ASSERT_TRUE(s);
        const int right = QuestionSolver::solve(s->question, s->options);
        ASSERT_GE(right, 0) << s->question;
        tapAnswer(game, (right + 1) % 4);
    }
    d = game.waitFor(
        [](const json& now) {
            const json* bar = findPathInDump(now, kHeroDamage);
            return bar && bar->value("fill", 0.0) > 0 && shownQuestion(now);
        },
        "the enemy's shot to hit the hero");
    EXPECT_EQ(textOf(d, "ScoreText"), "0") << "a wrong answer scores nothing";
    d = playFiveRight(game, d);
    expectResult(d, 2);
    EXPECT_EQ(levelColumn("StarCount", kWarGame, kPlus, 2), 2);
    EXPECT_EQ(levelColumn("BestScore", kWarGame, kPlus, 2), 500);
    EXPECT_EQ(levelColumn("StarCount", kWarGame, kPlus, 1), 3) << "level 1 keeps its own row";
    EXPECT_EQ(user("Gold"), 150);
    EXPECT_EQ(user("TotalScore"), 1000);

    // The level map, then home: the card offers level 3 next.
    game.run("tap LevelMapButton");
    game.waitFor([](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level3"); }, "the level map");
    game.run("tap HomeButton");
    d = game.waitFor([](const json& d) { return d["activeScene"] == "MainMenu" && activeIn(d, "Card_WarGame_Plus"); },
                     "the main menu");
    const json* card = findInDump(d, "Card_WarGame_Plus");
    ASSERT_NE(card, nullptr);
    const json* badge = child(*card, "LevelBadge");
    ASSERT_NE(badge, nullptr);
    const json* next = child(*badge, "GameLevel");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->value("text", ""), "3");

    // Division after that: its questions come in the three-piece layout.
    game.run("tap Card_WarGame_DividedBy");
    game.waitFor([](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); },
                 "the division level map");
    game.run("tap Level1");
    d = enterRun(game);
    int divisions = 0;
    d = playFiveRight(game, d, &divisions);
    EXPECT_EQ(divisions, 5) << "division questions come in the division layout";
    expectResult(d, 3);
    EXPECT_EQ(levelColumn("StarCount", kWarGame, kDividedBy, 1), 3);
    EXPECT_EQ(levelColumn("BestScore", kWarGame, kDividedBy, 1), 500);
    EXPECT_EQ(user("Gold"), 175);
    EXPECT_EQ(user("TotalScore"), 1500);

    EXPECT_EQ(game.close(), 0) << game.errors();
}

} // namespace
