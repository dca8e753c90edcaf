// Banner advertisement: placed where asked and shown as soon as its placement is ready.
#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ads/AdsListener.h"

class Banner_Ads : public eng::Component {
public:
    bool testMode = false;

    /// Places the banner and keeps polling every 0.5 s until it can be shown.
    void RequestAds(eng::BannerPosition bannerPosition);
    /// Hides the banner (it is kept and can be shown again).
    void RemoveAds();

    void start() override;

private:
    eng::Routine ShowBannerWhenReady();
};
