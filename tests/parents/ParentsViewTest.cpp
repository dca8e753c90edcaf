// The parents' view on the main menu: reached only through the gate, showing the figures of the
// stored record, a friendly page when there is none, and the export into the data folder.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "engine/ui/Chart.h"
#include "engine/ui/Label.h"
#include "parents/ParentsController.h"
#include "storage/DatabaseFile.h"
#include "storage/ResultStore.h"
#include "support/MenuFixture.h"
#include "support/RunGame.h"

namespace {

constexpr std::int64_t kDay = 86'400;

class ParentsViewTest : public MenuFixture {
protected:
    void openMenu() { load("MainMenu"); }
    bool shown(const std::string& name) const {
        const eng::GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    /// The grown-up's way in: the options, "Ebeveyn", three seconds held and the product typed.
    void passTheGate() {
        tap("SettingsButton");
        tap("ParentsButton");
        ASSERT_TRUE(holdAndTypeTheGrownUpAnswer());
        tap("KeyCheck");
        frames(1);
    }
    const eng::Chart& chart(const std::string& name) const { return *find(name)->getComponent<eng::Chart>(); }

    /// Runs of the war game's multiplication with answers `daysAgo` days back from now.
    static void played(std::int64_t daysAgo, const std::vector<std::pair<const char*, bool>>& answers,
                       std::int64_t millis) {
        const std::int64_t at = static_cast<std::int64_t>(std::time(nullptr)) - daysAgo * kDay;
        RunResult r;
        r.level.GameTypeId = EnumGameType::WarGame;
        r.level.OperationTypeId = EnumOperationType::Multiply;
        r.level.Level = 1;
        r.level.StarCount = 3;
        for (const auto& [asked, right] : answers)
            r.answers.push_back({.At = at, .GameTypeId = EnumGameType::WarGame,
                                 .OperationTypeId = EnumOperationType::Multiply, .Level = 1, .Asked = asked,
                                 .Given = "1", .Right = right, .Millis = millis});
        r.run = RunRecord{.At = at, .GameTypeId = EnumGameType::WarGame, .Level = 1, .Stars = 3};
        ASSERT_TRUE(ResultStore::Save(r));
    }
};

TEST_F(ParentsViewTest, OnlyAGrownUpPastTheGateOpensIt) {
    openMenu();
    tap("SettingsButton");
    tap("ParentsButton");
    EXPECT_FALSE(shown("OptionMenuPanel"));
    EXPECT_TRUE(shown("ParentGatePanel"));
    EXPECT_FALSE(shown("ParentsPanel")) << "the button alone opens only the gate";
    tap("HoldButton");
    wait(1.0f);
    EXPECT_FALSE(shown("ParentsPanel"));

    openMenu();
    passTheGate();
    EXPECT_FALSE(shown("ParentGatePanel"));
    EXPECT_TRUE(shown("ParentsPanel"));
    find("ParentsController")->getComponent<ParentsController>()->Close();
    frames(1);
    EXPECT_FALSE(shown("ParentsPanel"));
}

TEST_F(ParentsViewTest, AnEmptyRecordShowsAFriendlyPageAndNoCharts) {
    openMenu();
    passTheGate();
    EXPECT_TRUE(shown("EmptyState"));
    EXPECT_FALSE(shown("Figures"));
    EXPECT_FALSE(shown("RightChart"));
    tap("GamesTab");
    EXPECT_TRUE(shown("GamesPage"));
    EXPECT_FALSE(shown("SummaryPage"));
    EXPECT_EQ(text("GameName0"), "Uzay Savaşı · Toplama");
    EXPECT_EQ(text("GameFigures0"), "0/100 seviye · 0 yıldız");
}

TEST_F(ParentsViewTest, TheChartsAndListsShowTheStoredRecord) {
    played(0, {{"7 × 8 = ?", false}, {"7 × 8 = ?", true}, {"2 × 2 = ?", true}, {"3 × 3 = ?", true}}, 2000);
    played(3, {{"6 × 7 = ?", false}, {"6 × 7 = ?", false}}, 5000);
    played(40, {{"9 × 9 = ?", false}}, 1000); // past the 30 days
    storeLevelRange(EnumGameType::WarGame, EnumOperationType::Plus, 1, 4, 2);
    openMenu();
    passTheGate();

    EXPECT_FALSE(shown("EmptyState"));
    EXPECT_EQ(text("SummaryText"), "Bu hafta 6 soru, %50 doğru; en çok zorlanılan: 6 × 7");
    std::vector<float> right(30, -1.0f), time(30, -1.0f);
    right[29] = 0.75f;
    right[26] = 0.0f;
    time[29] = 2.0f / 6; // a little room above the slowest day: the top is 6 s
    time[26] = 5.0f / 6;
    EXPECT_EQ(chart("RightChart").values, right);
    EXPECT_EQ(chart("TimeChart").values, time);
    EXPECT_EQ(text("TimeScaleText"), "en üst: 6,0 sn");
    EXPECT_EQ(text("WrongRow0"), "1. 6 × 7   (2 kez)");
    EXPECT_EQ(text("WrongRow1"), "2. 7 × 8   (1 kez)");
    EXPECT_EQ(text("WrongRow2"), "");

    tap("GamesTab");
    EXPECT_EQ(text("GameFigures0"), "4/100 seviye · 8 yıldız");
    EXPECT_EQ(text("GameName2"), "Uzay Savaşı · Çarpma");
    EXPECT_EQ(text("GameFigures2"), "1/100 seviye · 3 yıldız");
}

TEST_F(ParentsViewTest, TheExportWritesTheRecordIntoTheDataFolderAndShowsWhere) {
    played(1, {{"7 × 8 = ?", false}}, 2000);
    openMenu();
    passTheGate();
    tap("ExportButton");
    const std::string shownText = text("ExportText");
    ASSERT_EQ(shownText.rfind("Kaydedildi: " + dataDir + "/Numzo-ilerleme-", 0), 0u) << shownText;
    const std::string path = shownText.substr(std::string("Kaydedildi: ").size());
    const std::string csv = readFile(path);
    EXPECT_NE(csv.find("\r\nanswer,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nrun,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",7 × 8 = ?,1,0,2000,"), std::string::npos) << csv;
}

} // namespace
