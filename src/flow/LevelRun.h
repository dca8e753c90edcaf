// One level run as its game plays it: the level chosen (game, operation, level, top level), each
// answer the child gives with the time it took, and the run's summary at its end.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/AnswerRecord.h"
#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"
#include "model/RunRecord.h"

class GameLevel;
class GameType;

class LevelRun {
public:
    /// Seconds of play; it stands still while the game is paused.
    using Clock = std::function<double()>;

    EnumGameType Game = EnumGameType::None;
    EnumOperationType Operation = EnumOperationType::None;
    std::int32_t Level = 0;
    /// The game's last level; the question generators scale their numbers by it.
    std::int32_t TopLevel = 0;

    LevelRun() = default;
    /// The run of `level` of the catalogue row `type`, timed by `clock` from now on.
    LevelRun(const GameType& type, const GameLevel& level, Clock clock);

    /// A question is up, as the child sees or hears it; the time to its answer counts from now.
    void Shown(std::string asked);
    /// The child answered the question up with `given`, in the words on screen. A question that
    /// stays for another try times that try from this answer.
    void Answered(std::string given, bool right);
    /// The same where the answer itself picks what was asked (the puzzle piece carried).
    void Answered(std::string asked, std::string given, bool right);

    const std::vector<AnswerRecord>& Answers() const { return answers_; }
    /// Wrong answers so far.
    int Mistakes() const;
    /// The run's summary as it ends now with these stars and earnings.
    RunRecord End(int stars, int coins, int score) const;

private:
    double now() const;
    static std::int64_t millisBetween(double from, double to);

    Clock clock_;
    double startedAt_ = 0;
    double shownAt_ = 0;
    std::string asked_;
    std::vector<AnswerRecord> answers_;
};
