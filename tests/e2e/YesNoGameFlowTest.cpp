// The road game played through the real binary from the main menu: reading the road and the
// statements off the screen, steering round obstacles, answering, and then the stored rows
// and gold after a finish and after a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/QuestionSolver.h"
#include "support/RunGame.h"

using nlohmann::json;

namespace {
constexpr int kYesNoGame = 5, kPlus = 1;
// Canvas heights of the three lanes' middles (world -0.9, -2.9, -4.9 seen from the camera).
constexpr float kLaneCanvasY[3] = {1050, 1250, 1450};

struct Box {
    float x, y, w, h;
    float right() const { return x + w; }
    float midY() const { return y + h / 2; }
};

Box rectOf(const json& o) {
    const json& r = o.at("rect");
    return {r.value("x", 0.0f), r.value("y", 0.0f), r.value("w", 0.0f), r.value("h", 0.0f)};
}

int laneAt(float canvasY) {
    for (int l = 0; l < 3; ++l)
        if (std::fabs(canvasY - kLaneCanvasY[l]) < 40) return l + 1;
    return 0;
}

void collect(const json& o, const std::string& name, std::vector<const json*>& out) {
    if (o.value("name", "") == name && o.value("active", false)) out.push_back(&o);
    for (const auto& c : o["children"]) collect(c, name, out);
}

std::vector<const json*> all(const json& dump, const std::string& name) {
    std::vector<const json*> out;
    for (const auto& s : dump["scenes"])
        for (const auto& r : s["objects"]) collect(r, name, out);
    return out;
}

std::string textOf(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o ? o->value("text", "") : "";
}

class YesNoGameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("yesno-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    json waitFor(GameSession& game, const std::function<bool(const json&)>& ok, const std::string& what) {
        json d;
        for (int poll = 0; poll < 150; ++poll) {
            d = game.dump();
            if (ok(d)) return d;
            game.run("frames 5");
        }
        throw std::runtime_error("timed out waiting for " + what + "\n" + game.errors());
    }

    /// From the main menu into level 1 of addition on the road.
    json enter(GameSession& game) {
        waitFor(game, [](const json& d) { return d.value("activeScene", "") == "MainMenu"; }, "the main menu");
        game.run("tap NextPage");
        game.run("wait 0.8");
        game.run("tap Card_YesNo_Plus");
        waitFor(game, [](const json& d) { return d.value("activeScene", "") == "Level" && findInDump(d, "Level1"); },
                "the level map");
        game.run("tap Level1");
        return waitFor(
            game, [](const json& d) { return d.value("activeScene", "") == "YesNo" && !findInDump(d, "LoadingCanvas"); },
            "the road");
    }

    /// The statement on the open answer panel, or "" while none waits.
    static std::string openStatement(const json& d) {
        const json* panel = findInDump(d, "AnswerPanel");
        if (!panel || panel->value("state", "") != "Open") return "";
        std::string s = textOf(d, "TextQuestion");
        if (s.empty() && findInDump(d, "dividedBy"))
            s = QuestionSolver::fromDivision(textOf(d, "1"), textOf(d, "2"), textOf(d, "3"));
        return s;
    }

    /// Drives until the result screen shows: steers round obstacles ahead and answers each
    /// statement, rightly when `answerRight`; `steer` false lets the car run straight on.
    json drive(GameSession& game, bool answerRight, bool steer) {
        int lane = 2;
        for (int poll = 0; poll < 3000; ++poll) {
            game.run("frames 6");
            json d = game.dump();
            const json* result = findInDump(d, "GameCompletePanel");
            if (result && result->value("active", false)) return d;
            if (const std::string s = openStatement(d); !s.empty()) {
                auto truth = QuestionSolver::holds(s);
                if (!truth) throw std::runtime_error("cannot read the statement " + s);
                game.run(*truth == answerRight ? "tap TrueButton" : "tap FalseButton");
                ++answered;
                // The road after a statement stays empty for a while: drive on without looking.
                game.run("wait 6");
                continue;
            }
            const json* carObj = findInDump(d, "Car");
            if (!steer || !carObj || !carObj->value("active", false)) continue;
            const Box car = rectOf(*carObj);
            if (laneAt(car.midY()) != lane) continue; // still changing lanes
            // Head for the lane whose next obstacle is farthest away, one lane at a time.
            auto nextObstacle = [&](int l) {
                float nearest = 1e9f;
                for (const json* o : all(d, "Obstacle")) {
                    const Box b = rectOf(*o);
                    if (laneAt(b.midY()) == l && b.right() > car.x - 120) nearest = std::min(nearest, b.x);
                }
                return nearest;
            };
            const float ahead[3] = {nextObstacle(1), nextObstacle(2), nextObstacle(3)};
            if (ahead[lane - 1] - car.right() > 520) continue;
            int best = lane;
            for (int l = 1; l <= 3; ++l)
                if (ahead[l - 1] > ahead[best - 1] + 1) best = l;
            const int step = best < lane ? lane - 1 : best > lane ? lane + 1 : lane;
            if (step != lane && ahead[step - 1] - car.right() > 230) {
                game.run(step < lane ? "tap UpButton" : "tap DownButton");
                lane = step;
            }
        }
        throw std::runtime_error("the run did not end\n" + game.errors());
    }

    long long number(const std::string& sql) { return RawDatabase(data + "/Numzo.db").number(sql, {}); }

    std::string data;
    int answered = 0;
};

TEST_F(YesNoGameFlowTest, AFinishedRoadStoresItsStarsAndTheRunsGoldAndScore) {
    GameSession game(data, 3); // draws the second road
    json d = enter(game);
    const int coinsOnMap = static_cast<int>(all(d, "Coin").size());
    ASSERT_GT(coinsOnMap, 0);
    d = drive(game, true, true);
    EXPECT_EQ(answered, 5) << game.errors();
    ASSERT_TRUE(findInDump(d, "NewGameButton") && findInDump(d, "NewGameButton")->value("active", false))
        << "finished with stars";
    const int coins = std::stoi(textOf(d, "ResultCoinText"));
    EXPECT_EQ(textOf(d, "ResultScoreText"), "500");
    const float share = static_cast<float>(coins) / static_cast<float>(coinsOnMap);
    const int stars = share > 0.9f ? 3 : share > 0.5f ? 2 : 1;
    const std::string where = " FROM GameLevel WHERE GameTypeId = " + std::to_string(kYesNoGame) +
                              " AND OperationTypeId = " + std::to_string(kPlus) + " AND Level = 1";
    EXPECT_EQ(number("SELECT count(*)" + where), 1);
    EXPECT_EQ(number("SELECT StarCount" + where), stars);
    EXPECT_EQ(number("SELECT BestScore" + where), 500);
    EXPECT_EQ(number("SELECT Gold FROM UserInfo"), 100 + coins);
    EXPECT_EQ(number("SELECT TotalScore FROM UserInfo"), 500);
    EXPECT_EQ(game.close(), 0) << game.errors();
}

TEST_F(YesNoGameFlowTest, AWrongAnswerMeetsTheGateWithoutAKeyAndTheCrashStoresNoLevel) {
    GameSession game(data, 12);
    enter(game);
    json d = drive(game, false, true);
    EXPECT_EQ(answered, 1) << "the first gate ends the run";
    EXPECT_TRUE(findInDump(d, "AgainButton") && findInDump(d, "AgainButton")->value("active", false));
    const json* car = findInDump(d, "Car");
    EXPECT_TRUE(!car || !car->value("active", true)) << "the car crashed";
    const int coins = std::stoi(textOf(d, "ResultCoinText"));
    EXPECT_EQ(textOf(d, "ResultScoreText"), "0");
    EXPECT_EQ(number("SELECT count(*) FROM GameLevel"), 0);
    EXPECT_EQ(number("SELECT Gold FROM UserInfo"), 100 + coins);
    EXPECT_EQ(number("SELECT TotalScore FROM UserInfo"), 0);
    EXPECT_EQ(game.close(), 0) << game.errors();
}
} // namespace
