// Ads components: one reward per visit, only for a finished rewarded video; interstitials never retried.
#include <gtest/gtest.h>

#include "engine/ads/AdsProvider.h"
#include "flow/ads/Interstitial_Ads.h"
#include "flow/ads/Rewarded_Ads.h"
#include "support/GameFixture.h"

namespace {
// Drives the two ads components against an ads provider whose readiness each test picks, and
// counts the rewards they announce. A test calls build first, because it starts the engine and
// fills the pointers that the later steps use. watchRewarded then plays one video to a chosen
// result, after which the test reads earned, hasEarnCoin or the provider's showing state.
class AdsPlacementTest : public GameFixture {
protected:
    void build(const std::string& readiness) {
        startEngine({{"ads", readiness}});
        engine->scenes().registerScene("AdsStage", 50, [](eng::Scene& s) {
            s.createObject("Ads").addComponent<Rewarded_Ads>();
            s.createObject("Interstitial").addComponent<Interstitial_Ads>();
        });
        load("AdsStage");
        rewarded = find("Ads")->getComponent<Rewarded_Ads>();
        rewarded->EarnCoin.add([this] { ++earned; });
        interstitial = find("Interstitial")->getComponent<Interstitial_Ads>();
    }
    void watchRewarded(eng::ShowResult result) {
        // ShowAds runs as a routine over several frames, so time must pass before the provider
        // shows anything. A failed assert below leaves only this helper, and the calling test goes
        // on.
        rewarded->startRoutine(rewarded->ShowAds());
        wait(0.6f);
        ASSERT_TRUE(engine->ads().isShowing());
        engine->ads().finishCurrent(result);
        frames(2);
    }
    Rewarded_Ads* rewarded = nullptr;
    Interstitial_Ads* interstitial = nullptr;
    int earned = 0;
};

TEST_F(AdsPlacementTest, TwoFinishedVideosInOneVisitEarnOnce) {
    build("ready");
    watchRewarded(eng::ShowResult::Finished);
    watchRewarded(eng::ShowResult::Finished);
    EXPECT_EQ(earned, 1);
    rewarded->RequestAds(); // no second reward: nothing is shown
    wait(0.6f);
    EXPECT_FALSE(engine->ads().isShowing());
}

TEST_F(AdsPlacementTest, ASkippedVideoEarnsNothingAndKeepsTheRewardAvailable) {
    build("ready");
    watchRewarded(eng::ShowResult::Skipped);
    EXPECT_EQ(earned, 0);
    EXPECT_TRUE(rewarded->hasEarnCoin);
    watchRewarded(eng::ShowResult::Finished);
    EXPECT_EQ(earned, 1);
}

TEST_F(AdsPlacementTest, AFinishedInterstitialEarnsNothing) {
    build("ready");
    // The handler is called directly, without playing a video. The result is Finished, so only the
    // placement name can keep the count at 0.
    rewarded->onFinished("gameover", eng::ShowResult::Finished);
    frames(2);
    EXPECT_EQ(earned, 0);
}

TEST_F(AdsPlacementTest, AnInterstitialNotReadyIsNeverShownLater) {
    build("slow");
    interstitial->RequestAds();
    wait(4.0f); // the placement becomes ready after 2 s, but the request was answered at 0.7 s
    EXPECT_FALSE(engine->ads().isShowing());
}
} // namespace
