// The game binary on a data folder holding a month of play, written through the storage: a
// grown-up opens the parents' view from the options through the gate, and it shows the month.
// With NUMZO_SHOTS=DIR the screens are saved there to look at (parents-summary.png, ...).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/platform/Paths.h"
#include "storage/DatabaseFile.h"
#include "storage/GameLevelService.h"
#include "storage/ResultStore.h"
#include "storage/UserInfoService.h"
#include "support/GameSession.h"
#include "support/GrownUp.h"
#include "support/LevelPlayer.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDay = 86'400;

/// Thirty days of a child getting better: a few quiet days, two or three runs on the others
/// across the games, fewer mistakes and quicker answers as the month goes on.
void writeAMonth(const std::string& data) {
    eng::Paths::setDataDir(data);
    UserInfoService users;
    users.CreateDB();
    UserInfo user;
    user.Gold = 100;
    users.Create(user);
    GameLevelService().CreateDB();
    std::uint32_t noise = 12345;
    const auto next = [&noise](std::uint32_t below) {
        noise = noise * 1103515245u + 12345u;
        return (noise >> 16) % below;
    };
    struct Kind {
        EnumGameType game;
        EnumOperationType op;
        std::vector<std::pair<std::string, std::string>> questions; // asked, right answer
    };
    const std::vector<Kind> kinds = {
        {EnumGameType::WarGame, EnumOperationType::Multiply,
         {{"7 × 8 = ?", "56"}, {"6 × 7 = ?", "42"}, {"3 × 4 = ?", "12"}, {"9 × 6 = ?", "54"}, {"2 × 5 = ?", "10"}}},
        {EnumGameType::WarGame, EnumOperationType::Plus, {{"8 + 5 = ?", "13"}, {"4 + 3 = ?", "7"}, {"9 + 7 = ?", "16"}}},
        {EnumGameType::YesNoGame, EnumOperationType::Minus, {{"12 − 5 = 8", "Yanlış"}, {"9 − 4 = 5", "Doğru"}}},
        {EnumGameType::EnglishNumberGame, EnumOperationType::None, {{"17", "17"}, {"12", "12"}}},
        {EnumGameType::BigOrSmallGame, EnumOperationType::None, {{"5 | ?", "7"}, {"? | 12", "9"}}},
        {EnumGameType::MatchCountGame, EnumOperationType::None,
         {{"3 strawberry", "3 strawberry"}, {"2 apple, 4 car", "4 car"}}},
        {EnumGameType::CollectGame, EnumOperationType::None, {{"4 Balık", "Balık"}, {"2 Çilek", "Çilek"}}},
        {EnumGameType::BubbleGame, EnumOperationType::None, {{"3 → 10", "10"}}},
        {EnumGameType::PuzzleGame, EnumOperationType::None, {{"Kelebek", "Kelebek"}}},
    };
    std::map<std::pair<int, int>, int> levels;
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    for (int ago = 29; ago >= 0; --ago) {
        if (ago % 6 == 4) continue; // a quiet day
        const int runs = 2 + static_cast<int>(next(2));
        for (int k = 0; k < runs; ++k) {
            const Kind& kind = kinds[next(static_cast<std::uint32_t>(kinds.size()))];
            int& level = levels[{static_cast<int>(kind.game), static_cast<int>(kind.op)}];
            ++level;
            const std::int64_t start = now - ago * kDay - (runs - k) * 900;
            RunResult r;
            r.level.GameTypeId = kind.game;
            r.level.OperationTypeId = kind.op;
            r.level.Level = level;
            int mistakes = 0;
            for (int q = 0; q < 6; ++q) {
                const auto& [asked, right] = kind.questions[next(static_cast<std::uint32_t>(kind.questions.size()))];
                // From about one in three wrong to one in ten; the hard facts stay hard longer.
                const bool hard = asked == "7 × 8 = ?" || asked == "6 × 7 = ?";
                const bool wrong = static_cast<int>(next(100)) < (hard ? 20 : 8) + ago;
                mistakes += wrong ? 1 : 0;
                const std::int64_t millis = 2500 + ago * 90 + next(1500) + (hard ? 1500 : 0);
                r.answers.push_back({.At = start + q * 20, .GameTypeId = kind.game, .OperationTypeId = kind.op,
                                     .Level = level, .Asked = asked, .Given = wrong ? "?" : right, .Right = !wrong,
                                     .Millis = millis});
            }
            r.level.StarCount = mistakes == 0 ? 3 : mistakes <= 2 ? 2 : 1;
            r.level.BestScore = 100 * r.level.StarCount;
            r.coin = 10 * r.level.StarCount;
            r.run = RunRecord{.At = start + 130, .GameTypeId = kind.game, .OperationTypeId = kind.op,
                              .Level = level, .Stars = r.level.StarCount, .Coins = r.coin, .Mistakes = mistakes,
                              .Millis = 130'000};
            ResultStore::Save(r);
        }
    }
    DatabaseFile::Close();
    eng::Paths::setDataDir("");
}

void shot(GameSession& game, const std::string& name) {
    if (const char* dir = std::getenv("NUMZO_SHOTS"); dir && *dir) game.run("screenshot " + std::string(dir) + "/" + name);
}

/// True when the dump holds `name` switched on (the dump lists hidden objects too).
bool on(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* o = findInDump(dump, name);
    return o && o->value("active", false);
}

/// Sends the options, "Ebeveyn" and the gate's hold and answer; the dump after it.
nlohmann::json openTheView(GameSession& game) {
    game.run("wait 0.5");
    // After ten stored results the menu asks for a rating first.
    if (on(game.dump(), "RankPanel")) game.run("tap RankClose");
    game.run("tap SettingsButton");
    game.run("wait 0.3");
    shot(game, "options.png");
    game.run("tap ParentsButton");
    game.run("wait 0.3");
    game.run("hold HoldButton");
    game.run("wait 3.2");
    game.run("release");
    game.run("frames 2");
    const int right = grownUpAnswer(LevelPlayer::textOf(game.dump(), "QuestionText"));
    EXPECT_GT(right, 0);
    for (char d : std::to_string(right)) game.run(std::string("tap Key") + d);
    game.run("tap KeyCheck");
    game.run("wait 0.5");
    return game.dump();
}

TEST(ParentsViewFlowTest, AMonthOfPlayShowsInTheViewAGrownUpOpens) {
    const std::string data = freshTempDir("parents");
    writeAMonth(data);
    GameSession game(data, 7);
    const nlohmann::json d = openTheView(game);
    ASSERT_TRUE(on(d, "ParentsPanel")) << game.errors();
    EXPECT_TRUE(on(d, "Figures"));
    EXPECT_FALSE(on(d, "EmptyState"));
    EXPECT_EQ(LevelPlayer::textOf(d, "SummaryText").rfind("Bu hafta ", 0), 0u) << LevelPlayer::textOf(d, "SummaryText");
    EXPECT_NE(LevelPlayer::textOf(d, "WrongRow0").find("kez"), std::string::npos);
    shot(game, "parents-summary.png");
    game.run("tap GamesTab");
    game.run("frames 2");
    EXPECT_NE(LevelPlayer::textOf(game.dump(), "GameFigures2"), "0/100 seviye · 0 yıldız") << "multiplication was played";
    shot(game, "parents-games.png");
    game.run("tap ExportButton");
    game.run("frames 2");
    shot(game, "parents-export.png");
    EXPECT_EQ(LevelPlayer::textOf(game.dump(), "ExportText").rfind("Kaydedildi: ", 0), 0u);
    game.run("tap CloseParentsButton");
    game.run("frames 2");
    EXPECT_FALSE(on(game.dump(), "ParentsPanel"));
    EXPECT_EQ(game.close(), 0) << game.errors();

    // A fresh folder: the friendly page instead of empty charts.
    const std::string fresh = freshTempDir("parents-empty");
    GameSession first(fresh, 7);
    const nlohmann::json e = openTheView(first);
    EXPECT_TRUE(on(e, "EmptyState"));
    EXPECT_FALSE(on(e, "Figures"));
    shot(first, "parents-empty.png");
    EXPECT_EQ(first.close(), 0) << first.errors();
    fs::remove_all(data);
    fs::remove_all(fresh);
}

} // namespace
