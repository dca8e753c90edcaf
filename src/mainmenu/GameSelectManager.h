// The main menu's controller: rank count and banner, scroll back to the last game, gold and
// score labels, coins for a watched rewarded video.
#pragma once
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/ads/AdsListener.h"
#include "flow/BaseGameManager.h"

namespace eng {
class GameObject;
class ScrollSnap;
} // namespace eng
class Banner_Ads;
class Rewarded_Ads;

class GameSelectManager : public BaseGameManager {
public:
    /// The paged view of the game pages.
    eng::ScrollSnap* Snap = nullptr;
    /// Holds the pages in page order; every child carries a GameTypeModel.
    eng::GameObject* Parent = nullptr;
    eng::BannerPosition AdsBannerPosition = eng::BannerPosition::BottomCenter;
    Banner_Ads* BannerAds = nullptr;
    Rewarded_Ads* RewardedAds = nullptr;
    /// Shown (as a child of this object) for 2 s when coins are granted.
    eng::Template GetCoinsEffect;

    /// Gold granted for one rewarded video watched to its end.
    static constexpr int kRewardedCoins = 50;
    /// The banner shows once more level results than this are stored.
    static constexpr int kBannerMinimumRows = 10;

    /// Subscribes CoinEarn to the rewarded video's EarnCoin.
    void awake() override;
    void start() override;

    /// Counts every stored level result, raises RankMenuController::ViewRank with the count
    /// and requests the banner when it is above kBannerMinimumRows.
    void GetLevels();
    /// Adds kRewardedCoins to the stored gold, plays the coin effect and counts the label up.
    void CoinEarn();
    /// Waits 0.2 s of scaled time, then slides the view to `page`.
    eng::Routine changePage(int page);
};
