// The parents' view's figures worked out from a small record.
#include <gtest/gtest.h>

#include "model/ProgressReport.h"
#include "parents/ParentsController.h"

namespace {

constexpr std::int64_t kDay = 86'400;
// Noon, 2 January 2026, UTC.
constexpr std::int64_t kNow = 1'767'355'200;

AnswerRecord answer(std::int64_t daysAgo, const char* asked, bool right, std::int64_t millis,
                    EnumGameType game = EnumGameType::WarGame) {
    return {.At = kNow - daysAgo * kDay, .GameTypeId = game, .Asked = asked, .Given = "?", .Right = right,
            .Millis = millis};
}

TEST(ProgressReportTest, DaysWeekAndMostWrongComeFromTheRows) {
    const std::vector<AnswerRecord> rows = {
        answer(0, "7 × 8 = ?", false, 4000), answer(0, "7 × 8 = ?", true, 3000), answer(0, "2 + 2 = ?", true, 1000),
        answer(0, "9 - 3 = ?", true, 2000),
        answer(3, "6 × 7 = ?", false, 5000), answer(3, "6 × 7 = ?", false, 7000),
        answer(10, "6 × 7 = ?", false, 8000), answer(10, "dört", false, 500, EnumGameType::EnglishNumberGame),
        answer(29, "5 + 5 = ?", true, 1200),
        answer(30, "1 + 1 = ?", false, 100), // a day past the window
        answer(-1, "tomorrow", false, 100),  // a clock set ahead
    };
    const ProgressReport r = ProgressReport::Build(rows, kNow, 0);
    ASSERT_EQ(r.days.size(), 30u);
    EXPECT_EQ(r.days[29], (ProgressReport::Day{4, 3, 2500})) << "today last; median of an even count";
    EXPECT_EQ(r.days[26], (ProgressReport::Day{2, 0, 6000}));
    EXPECT_EQ(r.days[19], (ProgressReport::Day{2, 0, 4250}));
    EXPECT_EQ(r.days[0], (ProgressReport::Day{1, 1, 1200}));
    EXPECT_EQ(r.days[1], ProgressReport::Day{});

    EXPECT_EQ(r.weekAnswers, 6);
    EXPECT_EQ(r.weekRight, 3);
    EXPECT_EQ(r.weekHardest, "6 × 7");
    EXPECT_EQ(r.weekHardestGame, EnumGameType::WarGame);
    EXPECT_EQ(ParentsController::Summary(r), "Bu hafta 6 soru, %50 doğru; en çok zorlanılan: 6 × 7");

    const std::vector<ProgressReport::Wrong> wrong = {{EnumGameType::WarGame, "6 × 7", 3},
                                                      {EnumGameType::WarGame, "7 × 8", 1},
                                                      {EnumGameType::EnglishNumberGame, "dört", 1}};
    EXPECT_EQ(r.mostWrong, wrong) << "most often first, the latest first among equals";
}

TEST(ProgressReportTest, DaysStartAtLocalMidnight) {
    // 23:30 the day before in UTC is already today three hours east.
    const std::vector<AnswerRecord> rows = {answer(0, "a", true, 1000)};
    const std::int64_t lateYesterday = kNow - 12 * 3600 - 1800;
    std::vector<AnswerRecord> shifted = rows;
    shifted[0].At = lateYesterday;
    EXPECT_EQ(ProgressReport::Build(shifted, kNow, 0).days[28].answers, 1);
    EXPECT_EQ(ProgressReport::Build(shifted, kNow, 3 * 3600).days[29].answers, 1);
}

TEST(ProgressReportTest, TheSummaryOfAQuietOrFlawlessWeek) {
    EXPECT_TRUE(ProgressReport::Build({}, kNow, 0).empty());
    EXPECT_TRUE(ProgressReport::Build({answer(31, "a", true, 1)}, kNow, 0).empty());
    const ProgressReport quiet = ProgressReport::Build({answer(12, "a", true, 1)}, kNow, 0);
    EXPECT_FALSE(quiet.empty());
    EXPECT_EQ(ParentsController::Summary(quiet), "Bu hafta hiç soru çözülmedi");
    EXPECT_EQ(ParentsController::Summary(ProgressReport::Build({answer(1, "a", true, 1), answer(2, "b", true, 1)}, kNow, 0)),
              "Bu hafta 2 soru, %100 doğru");
    EXPECT_EQ(ProgressReport::Percent(6, 7), 86);
    EXPECT_EQ(ProgressReport::Percent(1, 8), 13) << "rounded, half up";
}

TEST(ProgressReportTest, OnlyTheTenMostOftenWrongAreListed) {
    std::vector<AnswerRecord> rows;
    for (int q = 0; q < 14; ++q)
        for (int k = 0; k <= q; ++k) {
            // Appended rather than "q" + number, which GCC 12 at -O3 misreads as an overlapping copy.
            std::string asked = "q";
            asked += std::to_string(q);
            rows.push_back(answer(1, asked.c_str(), false, 10));
        }
    const ProgressReport r = ProgressReport::Build(rows, kNow, 0);
    ASSERT_EQ(r.mostWrong.size(), 10u);
    EXPECT_EQ(r.mostWrong.front().asked, "q13");
    EXPECT_EQ(r.mostWrong.front().count, 14);
    EXPECT_EQ(r.mostWrong.back().asked, "q4");
}

} // namespace
