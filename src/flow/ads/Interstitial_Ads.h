// Full-screen advertisement after a level run: asked once, shown only when ready, never retried.
#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "flow/ads/IBaseAds.h"

class Interstitial_Ads : public eng::Component, public IBaseAds {
public:
    bool testModu = false;
    /// How long ShowAds waits before it asks, seconds of real time (scene content: the result
    /// screen waits out its star moment).
    float WaitSeconds = 0.7f;

    void RequestAds() override;
    /// Waits WaitSeconds, then shows "gameover" if it is ready.
    eng::Routine ShowAds();

    void start() override;
    void onGUI(eng::Gui& gui) override;
};
