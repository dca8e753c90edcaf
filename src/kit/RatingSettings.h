// When the rating panel asks for a rating, and the store page it sends the player to.
#pragma once
#include <string>

class RatingSettings {
public:
    /// The rating panel shows once more than this many level results are stored.
    inline static int RankViewMinumumValue = 10;
    /// The store page of the game (setting "store-url" overrides it).
    inline static std::string GooglePlayGameUrl = "https://store.example.com/apps/numzo";
};
