// What the parents' view shows of the answers: right share and median answer time for each of
// the last 30 days, the questions most often answered wrong, and this week in one line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/AnswerRecord.h"

class ProgressReport {
public:
    static constexpr int kDays = 30;
    static constexpr int kWeekDays = 7;
    static constexpr std::size_t kMostWrong = 10;

    struct Day {
        int answers = 0;
        int right = 0;
        /// Median milliseconds from question to answer; 0 on a day without answers.
        std::int64_t medianMillis = 0;
        bool operator==(const Day&) const = default;
    };
    struct Wrong {
        EnumGameType game = EnumGameType::None;
        /// The question as shown, without a trailing "= ?".
        std::string asked;
        int count = 0;
        bool operator==(const Wrong&) const = default;
    };

    /// The figures of `answers` up to `now` (seconds since the epoch); days start at local
    /// midnight, `utcOffset` seconds ahead of UTC.
    static ProgressReport Build(const std::vector<AnswerRecord>& answers, std::int64_t now, std::int64_t utcOffset);

    /// kDays entries, the oldest first and today last.
    std::vector<Day> days;
    /// At most kMostWrong, most often wrong first (the latest first among equals).
    std::vector<Wrong> mostWrong;
    int weekAnswers = 0;
    int weekRight = 0;
    /// The question most often wrong in the last seven days; empty when none was.
    std::string weekHardest;
    EnumGameType weekHardestGame = EnumGameType::None;

    /// True when no answer falls in the last kDays days.
    bool empty() const;
    /// A share as a whole percentage, rounded to the nearest ("%86"); 0 of 0 is 0.
    static int Percent(int part, int whole);
};
