#include "flow/ads/Rewarded_Ads.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ads/AdsProvider.h"
#include "engine/debug/Gui.h"
#include "kit/DefaultSettings.h"

void Rewarded_Ads::start() {
    // Set before initialize, so callbacks raised by it already have a receiver.
    engine().ads().setListener(this);
    engine().ads().initialize(DefaultSettings::GameId, testModu);
}

void Rewarded_Ads::onDestroy() {
    // The provider outlives this scene; it must not call back into a freed listener.
    engine().ads().setListener(nullptr);
}

void Rewarded_Ads::RequestAds() {
    if (!hasEarnCoin || requested_) return;
    requested_ = true;
    startRoutine(ShowAds());
}

bool Rewarded_Ads::CanShow() {
    return hasEarnCoin && !requested_ && !engine().ads().isShowing() &&
           engine().ads().isReady(DefaultSettings::RewardedAdsSettings::PlacementId);
}

eng::Routine Rewarded_Ads::ShowAds() {
    co_await eng::WaitForSeconds(0.5f);
    // Cleared even when nothing is shown below, so a later tap can try again.
    requested_ = false;
    const std::string& placement = DefaultSettings::RewardedAdsSettings::PlacementId;
    if (engine().ads().isReady(placement)) engine().ads().show(placement);
}

void Rewarded_Ads::FinishedVideo() {
    if (!hasEarnCoin) return;
    hasEarnCoin = false;
    ChangeStatus = true;
}

void Rewarded_Ads::onReady(const std::string&) {}
void Rewarded_Ads::onStarted(const std::string&) {}
void Rewarded_Ads::onError(const std::string& message) { eng::Log::error(message); }

void Rewarded_Ads::onFinished(const std::string& placement, eng::ShowResult result) {
    if (placement != DefaultSettings::RewardedAdsSettings::PlacementId) return;
    if (result == eng::ShowResult::Finished) FinishedVideo();
    else if (result == eng::ShowResult::Skipped) endedEarly_ = true;
}

void Rewarded_Ads::update() {
    if (endedEarly_) {
        endedEarly_ = false;
        EndedEarly();
    }
    if (!ChangeStatus) return;
    ChangeStatus = false;
    EarnCoin();
}

void Rewarded_Ads::onGUI(eng::Gui& gui) {
    if (!testModu) return;
    gui.box({0, 0, 100, 50}, "Altın: ");
    bool ready = engine().ads().isReady(DefaultSettings::RewardedAdsSettings::PlacementId);
    gui.setEnabled(ready);
    gui.setBackgroundColor(ready ? eng::Color{40, 90, 220, 230} : eng::Color{210, 50, 50, 230});
    float w = static_cast<float>(gui.screenWidth());
    // Goes past the checks of RequestAds, but FinishedVideo still refuses a second reward.
    if (gui.button({w / 2, 0, 300, 300}, "Rewarded Reklam Göster")) startRoutine(ShowAds());
}
