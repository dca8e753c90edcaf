/*
 * Drives the provider's banner, with a routine polling for readiness so that RequestAds returns
 * without waiting for it.
 */
#include "flow/ads/Banner_Ads.h"

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "kit/DefaultSettings.h"

void Banner_Ads::start() { engine().ads().initialize(DefaultSettings::GameId, testMode); }

void Banner_Ads::RequestAds(eng::BannerPosition bannerPosition) {
    // Set first, so the position holds even if the placement turns out to be ready at once.
    engine().ads().setBannerPosition(bannerPosition);
    startRoutine(ShowBannerWhenReady());
}

void Banner_Ads::RemoveAds() { engine().ads().hideBanner(); }

eng::Routine Banner_Ads::ShowBannerWhenReady() {
    const std::string& placement = DefaultSettings::BannerAdsSettings::PlacementId;
    while (!engine().ads().isReady(placement)) co_await eng::WaitForSeconds(0.5f);
    engine().ads().showBanner(placement);
}
