// Rewarded video: shown on request when ready; a video watched to its end earns one reward per
// instance, announced through EarnCoin on the next frame; one closed before its end is
// announced through EndedEarly, so the screen can say why no gold came.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ads/AdsListener.h"
#include "flow/ads/IBaseAds.h"

/// A multicast notification without arguments.
class DelEarnCoin {
public:
    void add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    void operator()() const {
        auto copy = handlers_;
        for (auto& h : copy) h();
    }
    bool empty() const { return handlers_.empty(); }

private:
    std::vector<std::function<void()>> handlers_;
};

class Rewarded_Ads : public eng::Component, public IBaseAds, public eng::AdsListener {
public:
    DelEarnCoin EarnCoin;
    /// Raised on the frame after a rewarded video was closed before its end (no reward).
    DelEarnCoin EndedEarly;
    bool testModu = false;
    bool hasEarnCoin = true;
    bool ChangeStatus = false;

    /// Shows the video unless this instance already granted its reward (or one is on its way).
    void RequestAds() override;
    /// A tap can bring a video now: no reward granted here yet, none on its way or showing,
    /// and the placement is ready.
    bool CanShow();
    /// Waits 0.5 s, then shows "rewardedvideo" if it is ready.
    eng::Routine ShowAds();
    /// Treats the video as watched to its end.
    void FinishedVideo();

    void onReady(const std::string& placement) override;
    void onError(const std::string& message) override;
    void onStarted(const std::string& placement) override;
    void onFinished(const std::string& placement, eng::ShowResult result) override;

    void start() override;
    void update() override;
    void onGUI(eng::Gui& gui) override;
    void onDestroy() override;

private:
    bool requested_ = false;
    bool endedEarly_ = false;
};
