// The road game played through the real binary from the main menu: reading the road and the
// statements off the screen, planning the lane changes round its obstacles, driving fast and
// answering, and then the stored rows and gold after a finish and after a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/RawDatabase.h"
#include "support/GameSession.h"
#include "support/QuestionSolver.h"
#include "support/RunGame.h"
#include "games/yesno/CarController.h"
#include "games/yesno/RoadSolver.h"
#include "games/yesno/RoadScenery.h"
#include "games/yesno/RoadTiles.h"
#include "games/yesno/YesNoGameLayout.h"

using nlohmann::json;

namespace {
constexpr int kYesNoGame = 5, kPlus = 1;
// The camera shows twice its half height over the canvas's 1920 pixels.
constexpr float kPixelsPerUnit = 960 / YesNoGameLayout::kCameraHalfHeight;
// Canvas height of the bottom lane's middle, seen from the camera.
constexpr float kBottomLaneCanvasY =
    (YesNoGameLayout::kCameraY + YesNoGameLayout::kCameraHalfHeight - RoadScenery::kLaneY[2]) * kPixelsPerUnit;
// Obstacles and locks count this much wider in the plan, so a lane change that starts a frame
// early or late still gets through.
constexpr float kPlanMargin = 0.5f;
// World units a frame with the fast button held (twice cruising, 60 frames a second).
constexpr float kFastPerFrame = CarController::kCruiseSpeed * 2 / 60;
// Frames a lane change takes at that speed, with a frame to spare.
constexpr int kChangeFrames = 9;
// Frames the answer panel takes to drop in.
constexpr int kPanelFrames = 24;

struct Box {
    float x, y, w, h;
    float midX() const { return x + w / 2; }
    float midY() const { return y + h / 2; }
};

Box rectOf(const json& o) {
    const json& r = o.at("rect");
    return {r.value("x", 0.0f), r.value("y", 0.0f), r.value("w", 0.0f), r.value("h", 0.0f)};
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

bool activeIn(const json& dump, const std::string& name) {
    const json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

/// The road as the screen shows it, in the solver's frame: world units from the car's middle,
/// heights from the bottom lane's middle.
struct RoadView {
    std::vector<RoadBox> boxes;
    float finishX = 0;

    explicit RoadView(const json& d) {
        const float carX = rectOf(*findInDump(d, "Car")).midX();
        for (const auto& [name, kind] : {std::pair{"Obstacle", "rock"}, std::pair{"Lock", "lock"},
                                         std::pair{"QuestionStart", "QuestionStart"}, std::pair{"Finish", "finish"}})
            for (const json* o : all(d, name)) {
                const Box r = rectOf(*o);
                boxes.push_back({kind, (r.midX() - carX) / kPixelsPerUnit, (kBottomLaneCanvasY - r.midY()) / kPixelsPerUnit,
                                 r.w / 2 / kPixelsPerUnit, r.h / 2 / kPixelsPerUnit});
                if (std::string(kind) == "finish") finishX = boxes.back().x;
            }
    }
    /// Where the car is now, by how far the finish line has come.
    float carX(const json& d) const {
        const json* finish = findInDump(d, "Finish");
        const json* car = findInDump(d, "Car");
        if (!finish || !car) return finishX;
        return finishX - (rectOf(*finish).midX() - rectOf(*car).midX()) / kPixelsPerUnit;
    }
};

class YesNoGameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { data = freshTempDir("yesno-flow"); }
    void TearDown() override { std::filesystem::remove_all(data); }

    json waitFor(GameSession& game, const std::function<bool(const json&)>& ok, const std::string& what) {
        return game.waitFor(ok, what, 150, 5);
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
        game.run("wait 1.5"); // the loading screen takes longer: fewer dumps to read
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

    /// Drives the road `d` shows to the result screen with the fast button held: plans the lane
    /// changes from the road objects on the first dump, makes each one when the car gets there,
    /// and answers each statement, rightly when `answerRight`.
    json drive(GameSession& game, json d, bool answerRight) {
        const RoadView road(d);
        const auto plan = RoadSolver(road.boxes, 0, 1).plan(kPlanMargin);
        if (!plan) throw std::runtime_error("no way through the road on the screen");
        std::vector<float> questions; // where the car meets each question trigger
        for (const RoadBox& b : road.boxes)
            if (b.kind == "QuestionStart") questions.push_back(b.x - b.halfW - RoadTiles::kCarBox.x / 2);
        std::sort(questions.begin(), questions.end());
        std::size_t change = 0, question = 0;
        game.run("hold FastButton");
        for (int step = 0; step < 300; ++step) {
            d = game.dump();
            if (activeIn(d, "GameCompletePanel")) {
                game.run("release");
                return d;
            }
            if (const std::string s = openStatement(d); !s.empty()) {
                auto truth = QuestionSolver::holds(s);
                if (!truth) throw std::runtime_error("cannot read the statement " + s);
                game.run("release");
                game.run(*truth == answerRight ? "tap TrueButton" : "tap FalseButton");
                game.run("hold FastButton");
                ++answered;
                continue;
            }
            const float x = road.carX(d);
            const bool changeNext = change < plan->size() &&
                                    (question >= questions.size() || (*plan)[change].x < questions[question]);
            const float at = changeNext ? (*plan)[change].x
                              : question < questions.size() ? questions[question]
                                                            : road.finishX;
            const int frames = static_cast<int>((at - x) / kFastPerFrame);
            if (frames > 0) game.run("frames " + std::to_string(frames));
            if (changeNext) {
                game.run((*plan)[change].row > (change ? (*plan)[change - 1].row : 1) ? "key up" : "key down");
                game.run("frames " + std::to_string(kChangeFrames));
                ++change;
            } else if (question < questions.size()) {
                game.run("frames " + std::to_string(kPanelFrames));
                ++question;
            } else {
                game.run("frames 30"); // past the finish: the result screen comes
            }
        }
        throw std::runtime_error("the run did not end\n" + game.errors());
    }

    long long number(const std::string& sql) { return RawDatabase(data + "/Numzo.db").number(sql, {}); }

    std::string data;
    int answered = 0;
};

TEST_F(YesNoGameFlowTest, AFinishedRoadStoresItsStarsAndTheRunsGoldAndScore) {
    GameSession game(data, 2); // one of the two easiest roads, as level 1 draws; any other steers as well
    json d = enter(game);
    const int coinsOnMap = static_cast<int>(all(d, "Coin").size());
    ASSERT_GT(coinsOnMap, 0);
    d = drive(game, d, true);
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
    json d = drive(game, enter(game), false);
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
