// numzo-progress run as a teacher runs it, on a save file written through the game's storage.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "storage/DatabaseFile.h"
#include "storage/GameLevelService.h"
#include "storage/RawDatabase.h"
#include "storage/ResultStore.h"
#include "storage/TempDataDir.h"
#include "storage/UserInfoService.h"
#include "support/RunGame.h"

namespace {

struct Ran {
    int status = -1;
    std::string out;
};

Ran progress(const std::string& arguments) {
    Ran r;
    FILE* pipe = popen(("TZ=UTC " NUMZO_PROGRESS_BINARY " " + arguments + " 2>/dev/null").c_str(), "r");
    char buffer[4096];
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    if (pipe) r.status = WEXITSTATUS(pclose(pipe));
    return r;
}

class ProgressToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserInfo u;
        UserInfoService().CreateDB();
        UserInfoService().Create(u);
        GameLevelService().CreateDB();
        // Two runs a day apart: 1 and 2 January 2026, noon UTC.
        for (std::int64_t at : {1'767'268'800LL, 1'767'355'200LL}) {
            RunResult r;
            r.level.GameTypeId = EnumGameType::YesNoGame;
            r.level.OperationTypeId = EnumOperationType::Minus;
            r.level.Level = 4;
            r.level.StarCount = 3;
            r.answers = {{.At = at, .GameTypeId = EnumGameType::YesNoGame,
                          .OperationTypeId = EnumOperationType::Minus, .Level = 4, .Asked = "9-3=5",
                          .Given = "Yanlış", .Right = true, .Millis = 2100}};
            r.run = RunRecord{.At = at + 60, .GameTypeId = EnumGameType::YesNoGame, .Level = 4, .Stars = 3};
            ResultStore::Save(r);
        }
        DatabaseFile::Close();
    }
    TempDataDir dir;
};

TEST_F(ProgressToolTest, WritesTheRecordSinceADayAsCsvOrJson) {
    const Ran csv = progress("--data-dir '" + dir.data() + "' --csv - --since 2026-01-02");
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out,
              "\xEF\xBB\xBF"
              "kind,time,game,operation,level,asked,given,right,millis,stars,coins,score,mistakes\r\n"
              "answer,2026-01-02 12:00:00,YesNoGame,Minus,4,9-3=5,Yanlış,1,2100,,,,\r\n"
              "run,2026-01-02 12:01:00,YesNoGame,None,4,,,,0,3,0,0,0\r\n");

    const std::string file = dir.data() + "/out.json";
    EXPECT_EQ(progress("--json '" + file + "' --data-dir '" + dir.data() + "'").status, 0);
    const auto json = nlohmann::json::parse(readFile(file));
    EXPECT_EQ(json.at("answers").size(), 2u);
    EXPECT_EQ(json.at("runs").size(), 2u);
}

TEST_F(ProgressToolTest, WrongArgumentsAndAMissingOrOlderFileAreSaid) {
    const std::string data = "--data-dir '" + dir.data() + "' ";
    const struct {
        std::string arguments;
        int status;
    } cases[] = {
        {"", 2},
        {data + "--csv - --json -", 2},
        {data + "--csv", 2},
        {data + "--csv - --since 2026-13-01", 2},
        {data + "--csv - --sice 2026-01-01", 2},
        {"--data-dir '" + dir.data() + "/none' --csv -", 1},
        {data + "--csv '" + dir.data() + "/no/such/folder.csv'", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(progress(c.arguments).status, c.status) << c.arguments;
    EXPECT_FALSE(std::filesystem::exists(dir.data() + "/none")) << "a folder only looked in";

    RawDatabase(dir.database()).exec("DROP TABLE AnswerLog; DROP TABLE RunLog");
    const Ran older = progress(data + "--csv -");
    EXPECT_EQ(older.status, 0);
    EXPECT_EQ(older.out, "\xEF\xBB\xBF"
                         "kind,time,game,operation,level,asked,given,right,millis,stars,coins,score,mistakes\r\n");
}

} // namespace
