// The balance game played through the real binary from the main menu, as a quick child plays
// it: the moment the buttons take taps, see which pan hangs lower and pick the number that fits.
// A run without a mistake, one with a mistake, their stored rows.
#include <gtest/gtest.h>

#include <filesystem>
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

/// How low a pan hangs on the screen: the centre of its rect, y down. The first weight's
/// pan is on the right, the second one's on the left.
float heightOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    if (!o) throw std::runtime_error("no " + name + " on the screen");
    const json& r = o->at("rect");
    return r.value("y", 0.0f) + r.value("h", 0.0f) * 0.5f;
}

std::string optionText(const json& dump, int k) {
    const json* o = findInDump(dump, "Options" + std::to_string(k));
    return o && !o->at("children").empty() ? o->at("children")[0].value("text", "") : "";
}

/// Whether a question is up: one weight shows "?", the other a number, both buttons a number.
bool questionUp(const json& dump) {
    if (dump.value("activeScene", "") != "BigOrSmallGame" || findInDump(dump, "LoadingCanvas")) return false;
    const std::string w1 = textOf(dump, "txt_Weight_1"), w2 = textOf(dump, "txt_Weight_2");
    return (w1 == "?") != (w2 == "?") && !w1.empty() && !w2.empty() && !optionText(dump, 0).empty() &&
           !optionText(dump, 1).empty();
}

/// The button a child picks after looking at the still lever: a "?" hanging lower is heavier
/// than the number on the other pan, one hanging higher is lighter.
int pick(const json& dump, bool right) {
    const bool firstHidden = textOf(dump, "txt_Weight_1") == "?";
    const int shown = std::stoi(textOf(dump, firstHidden ? "txt_Weight_2" : "txt_Weight_1"));
    const float hiddenPan = heightOf(dump, firstHidden ? "PanRight" : "PanLeft");
    const float otherPan = heightOf(dump, firstHidden ? "PanLeft" : "PanRight");
    const bool heavier = hiddenPan > otherPan;
    for (int k = 0; k < 2; ++k) {
        const int n = std::stoi(optionText(dump, k));
        const bool fits = heavier ? n > shown : n < shown;
        if (fits == right) return k;
    }
    throw std::runtime_error("no " + std::string(right ? "right" : "wrong") + " button for this lever");
}

class BigOrSmallFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("bigorsmall-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    /// Waits until a question is up and both its buttons take taps.
    json takingAnswers(GameSession& game) {
        return game.waitFor(
            [](const json& d) {
                if (!questionUp(d)) return false;
                for (int k = 0; k < 2; ++k) {
                    const json* o = findInDump(d, "Options" + std::to_string(k));
                    if (!o || !o->value("interactable", false)) return false;
                }
                return true;
            },
            "a question taking answers");
    }

    /// Taps a button and waits out the moment after the answer, when the next one is taken.
    void answer(GameSession& game, const json& now, bool right) {
        game.run("tap Options" + std::to_string(pick(now, right)));
        game.run("wait 0.1");
    }

    json playFiveRight(GameSession& game) {
        for (int k = 1; k <= 5; ++k) {
            answer(game, takingAnswers(game), true);
            const json d = game.dump();
            EXPECT_EQ(textOf(d, "ScoreText"), std::to_string(100 * k));
            EXPECT_EQ(textOf(d, "CoinText"), std::to_string(5 * k));
        }
        game.run("wait 2.5");
        return game.dump();
    }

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
        return RawDatabase(data + "/Numzo.db")
            .number("SELECT " + column + " FROM GameLevel WHERE GameTypeId = ? AND OperationTypeId = ? AND Level = ?",
                    {std::to_string(kBigOrSmallGame), "0", std::to_string(number)});
    }

    long long user(const std::string& column) {
        return RawDatabase(data + "/Numzo.db").number("SELECT " + column + " FROM UserInfo");
    }

    static constexpr int kBigOrSmallGame = 8;
    std::string data;
};

TEST_F(BigOrSmallFlowTest, ARunWithoutAMistakeWinsThreeStarsAndOneWithAMistakeTwo) {
    GameSession game(data, 9);
    game.waitFor([](const json& d) { return d.value("activeScene", "") == "MainMenu"; }, "the main menu");
    for (int page = 0; page < 7; ++page) {
        game.run("tap NextPage");
        game.run("wait 0.4");
    }
    game.run("tap Card_BigOrSmallGame_None");
    game.waitFor([](const json& d) { return d["activeScene"] == "Level" && activeIn(d, "Level1"); }, "the level map");
    game.run("tap Level1");
    game.waitFor([](const json& d) { return textOf(d, "LevelText") == "1" && questionUp(d); }, "level 1");
    expectResult(playFiveRight(game), 3);
    EXPECT_EQ(level("StarCount", 1), 3);
    EXPECT_EQ(level("BestScore", 1), 500);
    EXPECT_EQ(user("Gold"), 125);
    EXPECT_EQ(user("TotalScore"), 500);

    // Level 2 from the result screen, with one wrong answer on the way.
    game.run("tap NewGameButton");
    game.waitFor([](const json& d) { return textOf(d, "LevelText") == "2" && questionUp(d); }, "level 2");
    json d = takingAnswers(game);
    const std::string before = textOf(d, "txt_Weight_1") + " " + textOf(d, "txt_Weight_2") + " " +
                               optionText(d, 0) + " " + optionText(d, 1);
    answer(game, d, false);
    d = game.dump();
    EXPECT_EQ(textOf(d, "ScoreText"), "0") << "a wrong answer pays nothing";
    EXPECT_EQ(textOf(d, "txt_Weight_1") + " " + textOf(d, "txt_Weight_2") + " " + optionText(d, 0) + " " +
                  optionText(d, 1),
              before)
        << "and the question stays";
    expectResult(playFiveRight(game), 2);
    EXPECT_EQ(level("StarCount", 2), 2);
    EXPECT_EQ(level("BestScore", 2), 500);
    EXPECT_EQ(level("StarCount", 1), 3) << "level 1 keeps its own row";
    EXPECT_EQ(user("Gold"), 150);
    EXPECT_EQ(user("TotalScore"), 1000);

    EXPECT_EQ(game.close(), 0) << game.errors();
}

} // namespace
