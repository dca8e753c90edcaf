// A level run's clock: each answer timed from its question (or from the last try of a question
// that stays), the run timed from its start, and every record stamped by the wall clock.
#include <gtest/gtest.h>

#include "flow/LevelRun.h"
#include "flow/WallClock.h"
#include "model/GameLevel.h"
#include "model/GameType.h"

namespace {

class LevelRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        WallClock::Fix(1'700'000'000);
        type.GameTypeId = EnumGameType::WarGame;
        type.OperationTypeId = EnumOperationType::Minus;
        type.LevelMaxCount = 100;
        level.Level = 17;
        now = 10.0;
        run = LevelRun(type, level, [this] { return now; });
    }
    void TearDown() override { WallClock::Fix(std::nullopt); }

    GameType type;
    GameLevel level;
    double now = 0;
    LevelRun run;
};

TEST_F(LevelRunTest, AnAnswerIsTimedFromItsQuestionOrFromTheLastTryAtIt) {
    EXPECT_EQ(run.Level, 17);
    EXPECT_EQ(run.TopLevel, 100);
    now = 10.5;
    run.Shown("9 \xE2\x88\x92 ? = 4");
    now = 12.25;
    run.Answered("6", false);
    now = 13.0;
    run.Answered("5", true);
    now = 14.0;
    run.Shown("");
    now = 14.0004;
    run.Answered("Fil", "Roket", false);

    const std::vector<AnswerRecord> expected{
        {1'700'000'000, EnumGameType::WarGame, EnumOperationType::Minus, 17, "9 \xE2\x88\x92 ? = 4", "6", false, 1750},
        {1'700'000'000, EnumGameType::WarGame, EnumOperationType::Minus, 17, "9 \xE2\x88\x92 ? = 4", "5", true, 750},
        {1'700'000'000, EnumGameType::WarGame, EnumOperationType::Minus, 17, "Fil", "Roket", false, 0},
    };
    EXPECT_EQ(run.Answers(), expected);
    EXPECT_EQ(run.Mistakes(), 2);
}

TEST_F(LevelRunTest, TheEndSumsTheRunUpFromItsStart) {
    run.Shown("3 | ?");
    now = 11.0;
    run.Answered("4", false);
    now = 42.5;
    WallClock::Fix(1'700'000'040);
    const RunRecord end = run.End(2, 25, 500);
    EXPECT_EQ(end, (RunRecord{1'700'000'040, EnumGameType::WarGame, EnumOperationType::Minus, 17, 2, 25, 500, 1, 32'500}));
}

} // namespace
