// Every game reports its answers and the end of its run through its level run, and both reach the
// result handed to the store: one row per game, played to its end with a wrong answer on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Label.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/WallClock.h"
#include "games/bigorsmall/BigOrSmallController.h"
#include "games/bubble/BubbleGameManager.h"
#include "games/collect/CollectGameItem.h"
#include "games/collect/CollectGameManager.h"
#include "games/countmatch/CountMatchController.h"
#include "games/englishnumbers/EnglishNumberGameController.h"
#include "games/puzzle/PuzzleGameController.h"
#include "games/war/WarGameController.h"
#include "games/yesno/YesNoGameController.h"
#include "kit/AnswerMoment.h"
#include "storage/GameTypeService.h"
#include "support/GameFixture.h"

namespace {

class RunAnswersTest;

constexpr std::int64_t kAt = 1'800'000'000;
/// Every answer is given this long after its question came up (or after the last try).
constexpr float kThink = 0.25f;

struct PlayedRun {
    const char* game;
    const char* scene;
    EnumGameType type;
    EnumOperationType operation;
    int level;
    /// The answers given, right or wrong, in order; the run ends with the last one or with `end`.
    std::vector<bool> answers;
    int stars;
    /// Gives one answer, right or wrong, to what is up.
    std::function<void(RunAnswersTest&, bool right)> answer;
    /// Whether a record reads as what the child saw and gave.
    std::function<bool(const AnswerRecord&)> sensible;
    /// Ends the run after the answers, for a game whose last answer does not.
    std::function<void(RunAnswersTest&)> end = nullptr;
};
void PrintTo(const PlayedRun& r, std::ostream* os) { *os << r.game; }

bool isNumber(const std::string& s) {
    const std::string minus = "\xE2\x88\x92";
    const std::string digits = s.rfind(minus, 0) == 0 ? s.substr(minus.size()) : s;
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::vector<std::string> split(const std::string& s, const std::string& by) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = s.find(by, from);
        parts.push_back(s.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + by.size();
    }
}

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

class RunAnswersTest : public GameFixture, public ::testing::WithParamInterface<PlayedRun> {
public:
    static std::vector<PlayedRun> table();

protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameManager().StartGame();
        WallClock::Fix(kAt);
    }
    void TearDown() override {
        WallClock::Fix(std::nullopt);
        GameFixture::TearDown();
    }

    void enter(const PlayedRun& r) {
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == r.type && t->OperationTypeId == r.operation) GameManager::ThisGameType = t;
        auto level = std::make_shared<GameLevel>();
        level->GameTypeId = r.type;
        level->OperationTypeId = r.operation;
        level->Level = r.level;
        GameManager::GameLevel = level;
        load(r.scene);
    }
    template <class T> T& game(const char* name) const { return *find(name)->getComponent<T>(); }
    /// Steps until the answer moment on `moment` is over, then thinks a while.
    void ready(AnswerMoment* moment) {
        for (int i = 0; i < 240 && moment->Busy(); ++i) frames(1);
        wait(kThink);
    }
    const RunResult& saved() const { return game<GameController>("GameController").Saved(); }
    bool over() const { return GameManager::IsGameOver; }
};

std::vector<PlayedRun> RunAnswersTest::table() {
    using F = RunAnswersTest;
    const std::vector<bool> wrongThenFive{false, true, true, true, true, true};
    return {
        {"war game", "WarGame", EnumGameType::WarGame, EnumOperationType::Multiply, 12, wrongThenFive, 2,
         [](F& f, bool right) {
             auto& g = f.game<WarGameController>("WarGameController");
             f.ready(g.answerMoment);
             const auto& options = g.questionDto.Options;
             for (int i = 0; i < static_cast<int>(options.size()); ++i)
                 if ((options[i] == g.questionDto.CharAnwers()) == right) return g.CheckAnwers(i);
         },
         [](const AnswerRecord& a) { return has(a.Asked, "\xC3\x97") && has(a.Asked, "?") && isNumber(a.Given); }},
        {"road game", "YesNo", EnumGameType::YesNoGame, EnumOperationType::Plus, 5, {false, true, true}, 1,
         [](F& f, bool right) {
             auto& g = f.game<YesNoGameController>("YesNoGameController");
             g.GenerateQuestion();
             f.wait(kThink);
             g.CheckAnwers(right ? g.questionDto.Anwers : 1 - g.questionDto.Anwers);
         },
         [](const AnswerRecord& a) {
             return has(a.Asked, "+") && has(a.Asked, "=") && !has(a.Asked, "?") &&
                    (a.Given == "Do\xC4\x9Fru" || a.Given == "Yanl\xC4\xB1\xC5\x9F");
         },
         [](F& f) { f.game<YesNoGameController>("YesNoGameController").GameOver(true); }},
        {"road game, crashed", "YesNo", EnumGameType::YesNoGame, EnumOperationType::Minus, 5, {true}, 0,
         [](F& f, bool right) {
             auto& g = f.game<YesNoGameController>("YesNoGameController");
             g.GenerateQuestion();
             f.wait(kThink);
             g.CheckAnwers(right ? g.questionDto.Anwers : 1 - g.questionDto.Anwers);
         },
         [](const AnswerRecord& a) { return has(a.Asked, "\xE2\x88\x92") && !a.Given.empty(); },
         [](F& f) { f.game<YesNoGameController>("YesNoGameController").GameOverNotFinish(true, 0); }},
        {"bubble game", "Bubble", EnumGameType::BubbleGame, EnumOperationType::None, 3, {true}, 3,
         [](F& f, bool) {
             auto& g = f.game<BubbleGameManager>("BubbleGameManager");
             f.wait(kThink);
             // Steps of at most 9 from the start number to the goal.
             while (g.bubbleCalcutorModel.Source != g.bubbleCalcutorModel.Destination) {
                 const int gap = g.bubbleCalcutorModel.Destination - g.bubbleCalcutorModel.Source;
                 g.SetOperation(gap > 0 ? EnumOperationType::Plus : EnumOperationType::Minus);
                 g.SetNumber(std::min(9, std::abs(gap)));
             }
             for (int i = 0; i < 600 && !f.over(); ++i) f.frames(1);
         },
         [](const AnswerRecord& a) {
             const auto ends = split(a.Asked, " \xE2\x86\x92 ");
             return ends.size() == 2 && isNumber(ends[0]) && isNumber(ends[1]) && a.Given == ends[1];
         }},
        {"listening game", "EnglishNumbers", EnumGameType::EnglishNumberGame, EnumOperationType::None, 4,
         {false, true, true, true, true, true, true, true, true}, 2,
         [](F& f, bool right) {
             auto& g = f.game<EnglishNumberGameController>("EnglishNumberGameController");
             if (f.engine->time().time() < 1.5) f.wait(1.5f); // the first number is said
             f.ready(g.answerMoment);
             for (const EnglishNumberModel& m : g.englishNumberModel)
                 if ((m.Number == g.Question.Number) == right) return g.TaskOnClick(m.Number);
         },
         [](const AnswerRecord& a) { return isNumber(a.Asked) && isNumber(a.Given) && a.Right == (a.Asked == a.Given); }},
        {"collect game", "Collect", EnumGameType::CollectGame, EnumOperationType::None, 6,
         {false, true, true, true, true, true, true}, 2,
         [](F& f, bool right) {
             auto& g = f.game<CollectGameManager>("CollectGameManager");
             f.wait(kThink);
             const CollectGameObjModel* kind = &g.QuestionObj;
             for (int k = 0; k < g.randomLength && !right; ++k)
                 if (g.GameItems[k].Id != g.QuestionObj.Id) kind = &g.GameItems[k];
             eng::GameObject& o = f.engine->instantiate(kind->GameObj, nullptr, eng::Vec2{0, 0});
             auto* item = o.getComponent<CollectGameItem>();
             item->ObjectId = kind->Id;
             item->effect = g.destroyffect;
             o.getComponent<eng::Rigidbody2D>()->setGravityScale(0);
             g.touchBall(*o.getComponent<eng::Collider2D>());
             f.frames(1);
         },
         [](const AnswerRecord& a) {
             const std::size_t space = a.Asked.find(' ');
             return space != std::string::npos && isNumber(a.Asked.substr(0, space)) && !a.Given.empty() &&
                    a.Right == (a.Asked.substr(space + 1) == a.Given);
         }},
        {"collect game, lost", "Collect", EnumGameType::CollectGame, EnumOperationType::None, 6,
         {false, false, false, false, false}, 0,
         [](F& f, bool) {
             auto& g = f.game<CollectGameManager>("CollectGameManager");
             f.wait(kThink);
             for (int k = 0; k < g.randomLength; ++k)
                 if (g.GameItems[k].Id != g.QuestionObj.Id) {
                     eng::GameObject& o = f.engine->instantiate(g.GameItems[k].GameObj, nullptr, eng::Vec2{0, 0});
                     auto* item = o.getComponent<CollectGameItem>();
                     item->ObjectId = g.GameItems[k].Id;
                     item->effect = g.destroyffect;
                     g.touchBall(*o.getComponent<eng::Collider2D>());
                     break;
                 }
             f.frames(1);
         },
         [](const AnswerRecord& a) { return !a.Asked.empty() && !a.Given.empty() && !has(a.Asked, a.Given); }},
        {"counting game", "MatchCountGame", EnumGameType::MatchCountGame, EnumOperationType::None, 12,
         wrongThenFive, 2,
         [](F& f, bool right) {
             auto& g = f.game<CountMatchController>("CountMatchController");
             f.ready(g.answerMoment);
             g.CheckAnwers(right ? g.questionDto.Anwers : (g.questionDto.Anwers + 1) % 4);
         },
         [](const AnswerRecord& a) {
             const auto board = split(a.Asked, ", ");
             const bool onBoard = std::find(board.begin(), board.end(), a.Given) != board.end();
             return split(a.Given, " ").size() == 2 && isNumber(split(a.Given, " ")[0]) && a.Right == onBoard;
         }},
        {"puzzle game", "PuzzleGame", EnumGameType::PuzzleGame, EnumOperationType::None, 1,
         {false, true, true, true}, 2,
         [](F& f, bool right) {
             auto& g = f.game<PuzzleGameController>("PuzzleGameController");
             for (int i = 0; i < 120 && !g.mixed(); ++i) f.frames(1);
             f.wait(kThink);
             eng::GameObject* piece = g.AnwersObjectParent->child(0);
             for (auto& p : g.AnwersObjectParent->children())
                 if (!p->isDestroyed() && p->name != "placeHolder") piece = p.get();
             for (auto& slot : g.QuestionObjectParent->children())
                 if ((slot->name == piece->name) == right) {
                     if (right) g.CheckAnwers(*slot, *piece);
                     else g.WrongSlot(*slot, *piece);
                     break;
                 }
             f.frames(1);
         },
         [](const AnswerRecord& a) { return !a.Asked.empty() && !isNumber(a.Asked) && a.Right == (a.Asked == a.Given); }},
        {"balance game", "BigOrSmallGame", EnumGameType::BigOrSmallGame, EnumOperationType::None, 7, wrongThenFive, 2,
         [](F& f, bool right) {
             auto& g = f.game<BigOrSmallController>("BigOrSmallController");
             f.ready(g.answerMoment);
             for (int k = 0; k < 2; ++k)
                 if ((g.Options[k]->child(0)->getComponent<eng::Label>()->text == std::to_string(g.anwers)) == right)
                     return g.CheckAnwers(k);
         },
         [](const AnswerRecord& a) {
             const auto pair = split(a.Asked, " | ");
             return pair.size() == 2 && (pair[0] == "?") != (pair[1] == "?") && isNumber(a.Given);
         }},
    };
}

TEST_P(RunAnswersTest, EachAnswerAndTheRunsEndReachTheStoredResult) {
    const PlayedRun& r = GetParam();
    enter(r);
    for (bool right : r.answers) r.answer(*this, right);
    if (r.end) r.end(*this);
    ASSERT_TRUE(over()) << "the run did not end";

    const RunResult& result = saved();
    ASSERT_EQ(result.answers.size(), r.answers.size());
    std::int64_t answering = 0;
    for (std::size_t i = 0; i < r.answers.size(); ++i) {
        const AnswerRecord& a = result.answers[i];
        SCOPED_TRACE("answer " + std::to_string(i + 1) + ": " + a.Asked + " / " + a.Given);
        EXPECT_EQ(a.Right, r.answers[i]);
        EXPECT_TRUE(r.sensible(a));
        EXPECT_GE(a.Millis, static_cast<std::int64_t>(kThink * 1000) - 20) << "from its question to its answer";
        EXPECT_LT(a.Millis, 10'000);
        EXPECT_EQ(a.At, kAt);
        EXPECT_EQ(a.GameTypeId, r.type);
        EXPECT_EQ(a.OperationTypeId, r.operation);
        EXPECT_EQ(a.Level, r.level);
        answering += a.Millis;
    }

    ASSERT_TRUE(result.run.has_value());
    const RunRecord& run = *result.run;
    EXPECT_EQ(run.GameTypeId, r.type);
    EXPECT_EQ(run.OperationTypeId, r.operation);
    EXPECT_EQ(run.Level, r.level);
    EXPECT_EQ(run.Stars, r.stars);
    EXPECT_EQ(run.Coins, result.coin);
    EXPECT_EQ(run.Score, result.score);
    EXPECT_EQ(run.Mistakes, std::count(r.answers.begin(), r.answers.end(), false));
    // Each answer's milliseconds are rounded on their own.
    EXPECT_GE(run.Millis + static_cast<std::int64_t>(r.answers.size()), answering)
        << "the run lasts at least as long as its answers took";
    EXPECT_EQ(run.At, kAt);
}

TEST_F(RunAnswersTest, TimeInThePauseMenuCountsForNeitherTheAnswerNorTheRun) {
    enter(table().front());
    auto& war = game<WarGameController>("WarGameController");
    auto& inGame = game<GameController>("GameController");
    wait(kThink);
    inGame.PauseToogle();
    wait(5);
    inGame.Resume();
    wait(kThink);
    const auto& options = war.questionDto.Options;
    const auto right = std::find(options.begin(), options.end(), war.questionDto.CharAnwers());
    ASSERT_NE(right, options.end());
    war.CheckAnwers(static_cast<int>(right - options.begin()));
    war.GameOver(false); // the hero fell

    const RunResult& result = saved();
    ASSERT_EQ(result.answers.size(), 1u);
    EXPECT_NEAR(result.answers[0].Millis, 2 * kThink * 1000, 20);
    ASSERT_TRUE(result.run.has_value());
    EXPECT_LT(result.run->Millis, 1000);
    EXPECT_EQ(result.run->Stars, 0) << "a run not finished earns none";
}

INSTANTIATE_TEST_SUITE_P(Games, RunAnswersTest, ::testing::ValuesIn(RunAnswersTest::table()),
                         [](const ::testing::TestParamInfo<PlayedRun>& info) {
                             std::string name;
                             for (const char* c = info.param.game; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

} // namespace
