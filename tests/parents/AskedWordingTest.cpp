// The questions of the "most often wrong" list in the words a grown-up reads, from the texts the
// games record, in Turkish and in English.
#include <gtest/gtest.h>

#include <utility>

#include "engine/i18n/MoCatalog.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Paths.h"
#include "games/countmatch/CountMatchLayout.h"
#include "parents/AskedWording.h"

namespace {

struct Worded {
    EnumGameType game;
    const char* asked;
    const char* turkish;
    const char* english;
};

// What the games record stays as it is; the words around it follow the language.
constexpr Worded kCases[] = {
    {EnumGameType::WarGame, "7 × 8", "7 × 8", "7 × 8"},
    {EnumGameType::YesNoGame, "12 − 5 = 8", "12 − 5 = 8", "12 − 5 = 8"},
    {EnumGameType::MatchCountGame, "3 strawberry", "“3 çilek”", "“3 strawberries”"},
    {EnumGameType::MatchCountGame, "2 apple, 4 car, 1 cookie", "“2 elma, 4 araba, 1 kurabiye”",
     "“2 apples, 4 cars, 1 cookie”"},
    {EnumGameType::MatchCountGame, "2 unicorn", "“2 unicorn”", "“2 unicorn”"},
    {EnumGameType::EnglishNumberGame, "17", "“duyulan 17”", "“heard 17”"},
    {EnumGameType::BubbleGame, "3 → 10", "3, hedef 10", "3, goal 10"},
    {EnumGameType::CollectGame, "4 Balık", "“4 Balık”", "“4 Fish”"},
    {EnumGameType::CollectGame, "4 Ejderha", "“4 Ejderha”", "“4 Ejderha”"},
    {EnumGameType::PuzzleGame, "Kelebek", "“Kelebek”", "“Butterfly”"},
};

class AskedWordingTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Translator::useSource(); }
};

TEST_F(AskedWordingTest, EachGamesRecordReadsInTurkishWords) {
    for (const Worded& c : kCases) EXPECT_EQ(AskedWording::Shown(c.game, c.asked), c.turkish) << c.asked;
}

TEST_F(AskedWordingTest, AnEnglishParentReadsEnglishWords) {
    eng::MoCatalog english;
    ASSERT_TRUE(english.load(eng::Translator::catalogueFile(eng::Paths::localeDir(), "en")));
    eng::Translator::use("en", std::move(english));
    for (const Worded& c : kCases) EXPECT_EQ(AskedWording::Shown(c.game, c.asked), c.english) << c.asked;
}

TEST_F(AskedWordingTest, EveryCountMatchPictureHasAName) {
    for (const std::string& sprite : CountMatchLayout::kinds()) {
        const std::string name = sprite.substr(sprite.find_last_of('/') + 1);
        EXPECT_NE(AskedWording::Counted(2, name), "2 " + name) << sprite;
    }
}

} // namespace
