// The answers and summary of one level run.
#include "flow/LevelRun.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "flow/WallClock.h"
#include "model/GameLevel.h"
#include "model/GameType.h"

LevelRun::LevelRun(const GameType& type, const GameLevel& level, Clock clock)
    : Game(type.GameTypeId), Operation(type.OperationTypeId), Level(level.Level), TopLevel(type.LevelMaxCount),
      clock_(std::move(clock)) {
    startedAt_ = shownAt_ = now();
}

double LevelRun::now() const { return clock_ ? clock_() : 0.0; }

std::int64_t LevelRun::millisBetween(double from, double to) {
    return std::max<std::int64_t>(0, std::llround((to - from) * 1000.0));
}

void LevelRun::Shown(std::string asked) {
    asked_ = std::move(asked);
    shownAt_ = now();
}

void LevelRun::Answered(std::string given, bool right) { Answered(asked_, std::move(given), right); }

void LevelRun::Answered(std::string asked, std::string given, bool right) {
    const double at = now();
    answers_.push_back({.At = WallClock::Now(),
                        .GameTypeId = Game,
                        .OperationTypeId = Operation,
                        .Level = Level,
                        .Asked = std::move(asked),
                        .Given = std::move(given),
                        .Right = right,
                        .Millis = millisBetween(shownAt_, at)});
    shownAt_ = at;
}

int LevelRun::Mistakes() const {
    return static_cast<int>(std::count_if(answers_.begin(), answers_.end(), [](const AnswerRecord& a) { return !a.Right; }));
}

RunRecord LevelRun::End(int stars, int coins, int score) const {
    return {.At = WallClock::Now(),
            .GameTypeId = Game,
            .OperationTypeId = Operation,
            .Level = Level,
            .Stars = stars,
            .Coins = coins,
            .Score = score,
            .Mistakes = Mistakes(),
            .Millis = millisBetween(startedAt_, now())};
}
