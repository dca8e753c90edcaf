#include "mainmenu/GameSelectManager.h"

#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/GameManager.h"
#include "flow/ads/Banner_Ads.h"
#include "flow/ads/Rewarded_Ads.h"
#include "mainmenu/GameTypeModel.h"
#include "mainmenu/RankMenuController.h"
#include "model/Saturating.h"
#include "storage/GameLevelService.h"
#include "storage/StorageAttempt.h"
#include "storage/UserInfoService.h"

void GameSelectManager::awake() {
    // Checked here rather than with the others: the coins it earns are wired before the start.
    if (!eng::LinkCheck(*this).need("RewardedAds", RewardedAds).ok()) return;
    eng::Ref<GameSelectManager> self(this);
    RewardedAds->EarnCoin.add([self] {
        if (self) self->CoinEarn();
    });
}

void GameSelectManager::start() {
    // start() carries on after this check, so each link is tested again where it is used.
    eng::LinkCheck(*this)
        .need("Snap", Snap)
        .need("Parent", Parent)
        .need("BannerAds", BannerAds)
        .need("GetCoinsEffect", GetCoinsEffect)
        .need("CoinController", coinManager())
        .need("ScoreController", scoreManager());
    GetLevels();
    if (const auto& chosen = GameManager::ThisGameType; chosen && Parent) {
        // Every matching page starts its own routine; they end in the order started, so
        // the last match is the page shown.
        for (int i = 0; i < Parent->childCount(); ++i) {
            auto* model = Parent->child(i)->getComponent<GameTypeModel>();
            if (model && model->SceneId == chosen->SceneId) startRoutine(changePage(i));
        }
    }
    if (const auto& user = GameManager::UserInfo) {
        if (ICoin* coins = coinManager()) coins->WriteTexts(user->Gold);
        if (IScore* score = scoreManager()) score->WriteTexts(user->TotalScore);
    }
}

void GameSelectManager::GetLevels() {
    // If reading throws, the count stays 0: the rank event is still raised, and no banner is
    // requested. With 10 rows there is no banner, with 11 there is.
    int count = 0;
    StorageAttempt::run("Main menu cannot count the stored levels",
                        [&count] { count = static_cast<int>(GameLevelService().List(::GameLevel{}).size()); });
    RankMenuController::ViewRank(count);
    if (count > kBannerMinimumRows && BannerAds) BannerAds->RequestAds(AdsBannerPosition);
}

void GameSelectManager::CoinEarn() {
    eng::Log::info("Kazandi");
    const bool stored = StorageAttempt::run("Rewarded coins could not be stored", [] {
        auto user = UserInfoService().Get(0);
        if (!user) throw std::runtime_error("no user row");
        user->Gold = Saturating::add(user->Gold, kRewardedCoins);
        UserInfoService().Update(*user);
    });
    if (!stored) return;
    if (GetCoinsEffect) {
        eng::GameObject& effect = engine().instantiate(GetCoinsEffect, &gameObject());
        engine().destroy(effect, 2.0f);
    }
    if (ICoin* coins = coinManager()) coins->CoinEffect(kRewardedCoins);
}

eng::Routine GameSelectManager::changePage(int page) {
    co_await eng::WaitForSeconds(0.2f);
    if (Snap) Snap->changePage(page);
}
