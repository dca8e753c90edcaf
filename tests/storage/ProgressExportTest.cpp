// The record as a teacher's spreadsheet and other programs read it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

#include <nlohmann/json.hpp>

#include "storage/ProgressExport.h"

namespace {

class ProgressExportTest : public ::testing::Test {
protected:
    // Local time is the machine's; the expected texts are written for UTC.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }

    static ProgressExport::Rows rows() {
        ProgressExport::Rows r;
        r.answers = {{.At = 1'767'355'200, .GameTypeId = EnumGameType::WarGame,
                      .OperationTypeId = EnumOperationType::Multiply, .Level = 12, .Asked = "7 × 8 = ?",
                      .Given = "54", .Right = false, .Millis = 4200},
                     {.At = 1'767'355'207, .GameTypeId = EnumGameType::BigOrSmallGame, .Level = 3,
                      .Asked = "5, \"?\"\nbüyük", .Given = "a,b", .Right = true, .Millis = 900}};
        r.runs = {{.At = 1'767'355'300, .GameTypeId = EnumGameType::WarGame,
                   .OperationTypeId = EnumOperationType::Multiply, .Level = 12, .Stars = 2, .Coins = 30,
                   .Score = 450, .Mistakes = 1, .Millis = 61'000}};
        return r;
    }
};

TEST_F(ProgressExportTest, TheCsvHasItsHeaderAndOneEscapedRowPerAnswerAndRun) {
    const std::string csv = ProgressExport::Csv(rows());
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "kind,time,game,operation,level,asked,given,right,millis,stars,coins,score,mistakes\r\n"
              "answer,2026-01-02 12:00:00,WarGame,Multiply,12,7 × 8 = ?,54,0,4200,,,,\r\n"
              "answer,2026-01-02 12:00:07,BigOrSmallGame,None,3,\"5, \"\"?\"\"\nbüyük\",\"a,b\",1,900,,,,\r\n"
              "run,2026-01-02 12:01:40,WarGame,Multiply,12,,,,61000,2,30,450,1\r\n");
}

TEST_F(ProgressExportTest, TheJsonHoldsTheSameRows) {
    const auto json = nlohmann::json::parse(ProgressExport::Json(rows()));
    ASSERT_EQ(json.at("answers").size(), 2u);
    EXPECT_EQ(json["answers"][1]["asked"], "5, \"?\"\nbüyük");
    EXPECT_EQ(json["answers"][0]["right"], false);
    EXPECT_EQ(json["answers"][0]["at"], 1'767'355'200);
    EXPECT_EQ(json["runs"][0]["time"], "2026-01-02 12:01:40");
    EXPECT_EQ(json["runs"][0]["stars"], 2);
}

TEST_F(ProgressExportTest, ADateIsLocalMidnightAndAnythingElseIsNone) {
    EXPECT_EQ(ProgressExport::ParseDate("2026-01-02"), 1'767'312'000);
    for (const char* bad : {"2026-02-31", "2026-1-02", "02.01.2026", "2026-01-02x", "", "1969-12-31"})
        EXPECT_FALSE(ProgressExport::ParseDate(bad)) << bad;
}

} // namespace
