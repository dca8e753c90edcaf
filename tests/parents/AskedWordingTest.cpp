// The questions of the "most often wrong" list in the words a grown-up reads, from the texts the
// games record.
#include <gtest/gtest.h>

#include "games/countmatch/CountMatchLayout.h"
#include "parents/AskedWording.h"

namespace {

TEST(AskedWordingTest, EachGamesRecordReadsInTurkishWords) {
    const struct {
        EnumGameType game;
        const char* asked;
        const char* shown;
    } cases[] = {
        {EnumGameType::WarGame, "7 × 8", "7 × 8"},
        {EnumGameType::YesNoGame, "12 − 5 = 8", "12 − 5 = 8"},
        {EnumGameType::MatchCountGame, "3 strawberry", "“3 çilek”"},
        {EnumGameType::MatchCountGame, "2 apple, 4 car, 1 cookie", "“2 elma, 4 araba, 1 kurabiye”"},
        {EnumGameType::MatchCountGame, "2 unicorn", "“2 unicorn”"},
        {EnumGameType::EnglishNumberGame, "17", "“duyulan 17”"},
        {EnumGameType::BubbleGame, "3 → 10", "3, hedef 10"},
        {EnumGameType::CollectGame, "4 Balık", "“4 Balık”"},
        {EnumGameType::PuzzleGame, "Kelebek", "“Kelebek”"},
    };
    for (const auto& c : cases) EXPECT_EQ(AskedWording::Shown(c.game, c.asked), c.shown) << c.asked;
}

TEST(AskedWordingTest, EveryCountMatchPictureHasATurkishName) {
    for (const std::string& sprite : CountMatchLayout::kinds()) {
        const std::string name = sprite.substr(sprite.find_last_of('/') + 1);
        EXPECT_NE(AskedWording::PictureName(name), name) << sprite;
    }
}

} // namespace
