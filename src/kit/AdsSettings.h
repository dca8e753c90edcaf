// The ad game identifier and the placement of each kind of advertisement.
#pragma once
#include <string>

class AdsSettings {
public:
    /// The ad game identifier, seven digits (setting "ad-game-id" overrides it).
    inline static std::string GameId = "4100027";

    struct BannerAdsSettings {
        inline static const std::string PlacementId = "bannerads";
    };
    struct InterstitialAdsSettings {
        inline static const std::string PlacementId = "gameover";
    };
    struct RewardedAdsSettings {
        inline static const std::string PlacementId = "rewardedvideo";
    };
};
