// A recorded question as a grown-up reads it in the parents' view: sums and statements as they
// stood on the screen, a heard number, a count of pictures or a picture's name in the words of
// the language spoken. Rows keep what the games recorded; the words are made when shown.
#pragma once
#include <string>

#include "model/EnumGameType.h"

class AskedWording {
public:
    /// "“3 çilek”" for the count-match game's "3 strawberry", "“duyulan 17”" for a number heard,
    /// "3, hedef 10" for a bubble run from 3 to 10, "7 × 8" as it is (each in the language spoken).
    static std::string Shown(EnumGameType game, const std::string& asked);
    /// `count` of a picture the count-match game names in English ("strawberry", 3 -> "3 çilek",
    /// "3 strawberries" in English); an unknown name as it is recorded, after the count.
    static std::string Counted(unsigned long count, const std::string& english);
};
