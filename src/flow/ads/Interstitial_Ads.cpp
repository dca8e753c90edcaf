#include "flow/ads/Interstitial_Ads.h"

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "engine/debug/Gui.h"
#include "kit/DefaultSettings.h"

void Interstitial_Ads::start() { engine().ads().initialize(DefaultSettings::GameId, testModu); }

void Interstitial_Ads::RequestAds() { startRoutine(ShowAds()); }

eng::Routine Interstitial_Ads::ShowAds() {
    // Real time, as the result's stars fill in real time.
    co_await eng::WaitForSecondsRealtime(WaitSeconds);
    const std::string& placement = DefaultSettings::InterstitialAdsSettings::PlacementId;
    if (engine().ads().isReady(placement)) engine().ads().show(placement);
}

void Interstitial_Ads::onGUI(eng::Gui& gui) {
    if (!testModu) return;
    float w = static_cast<float>(gui.screenWidth());
    if (gui.button({w / 2 - 300, 0, 300, 300}, "Interstitial Göster")) startRoutine(ShowAds());
}
