// Local ads provider: readiness modes, the full-screen ad's results by tap time, callbacks from the
// frame loop, surviving scene loads, and the banner strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "engine/i18n/Translator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "storage/TempDataDir.h"

using namespace eng;

namespace {

// Drives the ads provider of a real Engine frame by frame and compares the listener calls it
// makes, written down as strings, with the expected sequence. The fixture fixes the ads mode when
// it builds the engine, registers a Journal as listener, and offers helpers that run frames and
// tap widgets by name. The listener hears of a show in a later engine step, so a test has to step
// before it reads the journal. The overlay and the banner are checked through the engine's object
// lookup, and their absence there means they are gone from the screen.
constexpr float kFrame = 1.0f / 60.0f;

// Keeps the different callbacks in one list, so a test can compare their order across kinds. The
// error text is dropped, which leaves its wording free to change.
struct Journal : AdsListener {
    std::vector<std::string> calls;
    void onReady(const std::string& p) override { calls.push_back("ready " + p); }
    void onError(const std::string&) override { calls.push_back("error"); }
    void onStarted(const std::string& p) override { calls.push_back("started " + p); }
    // The result is stored as its enum number: 0 is expected for a refused show, 1 for an ad
    // closed before its countdown ended and 2 for a finished one. Reordering ShowResult would
    // break the expected strings.
    void onFinished(const std::string& p, ShowResult r) override {
        calls.push_back("finished " + p + " " + std::to_string(static_cast<int>(r)));
    }
};

EngineOptions adsMode(const std::string& mode) {
    EngineOptions o;
    o.settings["ads"] = mode;
    return o;
}

class AdsProviderTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so both the engine and the journal exist
    // when they are joined. The default mode lets TEST_F construct the fixture without arguments.
    explicit AdsProviderTest(const std::string& mode = "ready") : engine(adsMode(mode)) {
        ads().setListener(&journal);
    }
    AdsProvider& ads() { return engine.ads(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    /// Presses and releases the pointer on the centre of a widget, then runs the frame.
    void tap(const std::string& name) {
        // The assertion ends this helper but not the calling test. Down and up are both queued
        // before the one step, so that single frame sees the whole click.
        GameObject* o = engine.find(name);
        ASSERT_NE(o, nullptr) << name << " is not on screen";
        Vec2 c = o->getComponent<RectTransform>()->canvasRect().center();
        engine.input().pushPointerDown(c);
        engine.input().pushPointerUp(c);
        engine.step(kFrame);
    }
    // Declared before the engine, so the temporary folder is there before the engine starts and is
    // removed after the engine is gone.
    TempDataDir dir;
    Engine engine;
    Journal journal;
};

TEST(AdsReadinessTest, ReadinessFollowsTheSetting) {
    struct Case {
        std::string mode;
        // Expected isReady before initialize, right after it, and then 1.9 and 2.1 seconds later.
        bool beforeInit, at0, at1_9, at2_1;
    };
    for (const Case& c : {Case{"ready", false, true, true, true}, Case{"never", false, false, false, false},
                          Case{"slow", false, false, false, true}}) {
        SCOPED_TRACE(c.mode);
        Engine engine(adsMode(c.mode));
        AdsProvider& ads = engine.ads();
        EXPECT_EQ(ads.isReady("gameover"), c.beforeInit);
        engine.step(kFrame);
        ads.initialize("1234567", true);
        EXPECT_EQ(ads.isReady("gameover"), c.at0);
        engine.time().setTimeScale(0); // readiness runs on unscaled time
        // 114 frames of 1/60 s are 1.9 s; the 12 below bring it to 126 frames, or 2.1 s. "slow"
        // must become ready between the two checks, which stay clear of the exact moment because
        // summed frame times are not exact.
        for (int i = 0; i < 114; ++i) engine.step(kFrame);
        EXPECT_EQ(ads.isReady("rewardedvideo"), c.at1_9);
        for (int i = 0; i < 12; ++i) engine.step(kFrame);
        EXPECT_EQ(ads.isReady("rewardedvideo"), c.at2_1);
        // An empty placement name is not ready in any of the modes, even after the wait.
        EXPECT_FALSE(ads.isReady(""));
    }
}

TEST_F(AdsProviderTest, ClosingBeforeTheCountdownSkipsAndAfterItFinishes) {
    ads().initialize("1234567", false);
    engine.step(kFrame);
    // Drops whatever initialize reported, so the list compared below belongs to the show.
    journal.calls.clear();

    ads().show("rewardedvideo");
    EXPECT_TRUE(journal.calls.empty()) << "callbacks wait for the frame loop";
    // One second in, the countdown is still running, so the close gives result 1.
    steps(60);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"ready rewardedvideo", "started rewardedvideo"}));
    tap("AdCloseButton");
    EXPECT_EQ(journal.calls.back(), "finished rewardedvideo 1");
    EXPECT_EQ(engine.find("AdOverlay"), nullptr) << "closed";

    ads().show("rewardedvideo");
    engine.time().setTimeScale(0); // a game that stopped its time still gets to the end of the ad
    // 181 frames are just over 3 s of unscaled time. The countdown must have reached 0 by then,
    // which turns the same tap from skipped into finished.
    steps(181);
    EXPECT_EQ(ads().countdownLeft(), 0);
    tap("AdCloseButton");
    EXPECT_EQ(journal.calls.back(), "finished rewardedvideo 2");
    EXPECT_FALSE(ads().isShowing());
}

TEST_F(AdsProviderTest, EveryShowEndsInOneFinishedCallback) {
    ads().show("gameover"); // not initialized
    engine.step(kFrame);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"error", "finished gameover 0"}));

    ads().initialize("1234567", false);
    ads().show("gameover");
    // Refused with an error and a finished callback of its own, while the first ad stays up and
    // still gets its result later.
    ads().show("rewardedvideo"); // while the first one shows
    engine.step(kFrame);
    // The overlay goes without another step; the journal is read after one, when the finished
    // callback has been delivered.
    ads().finishCurrent(ShowResult::Finished);
    EXPECT_EQ(engine.find("AdOverlay"), nullptr) << "ended at once";
    engine.step(kFrame);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"error", "finished gameover 0", "ready gameover",
                                                       "started gameover", "error", "finished rewardedvideo 0",
                                                       "finished gameover 2"}));
}

TEST_F(AdsProviderTest, AnAdShownAfterAChangeOfLanguageSpeaksTheNewOne) {
    ads().initialize("1234567", true);
    engine.step(kFrame);
    ads().show("rewardedvideo"); // built in the game's own language
    steps(2);
    ads().finishCurrent(ShowResult::Finished);
    steps(1);

    Translator::usePseudo(); // as the options' language button does, while the view stays
    ads().show("rewardedvideo");
    engine.time().setTimeScale(0);
    steps(181);
    std::vector<std::string> shown;
    for (const char* name : {"AdTitle", "AdMessage", "AdTestBadge", "AdCloseButtonText", "AdCountdown"})
        if (GameObject* o = engine.find(name)) shown.push_back(o->getComponent<Label>()->text);
    Translator::useSource();
    EXPECT_EQ(shown, (std::vector<std::string>{"\u27e6<b>Reklam</b>\u27e7", "\u27e6Kısa bir mola! Birazdan oyuna dönüyoruz.\u27e7",
                                               "\u27e6Deneme reklamı\u27e7", "\u27e6Kapat\u27e7", "\u27e6Bitti!\u27e7"}));
}

class NeverReadyTest : public AdsProviderTest {
protected:
    // The mode has to reach the base constructor, because the engine takes its settings when it is
    // built.
    NeverReadyTest() : AdsProviderTest("never") {}
};

TEST_F(NeverReadyTest, NothingShowsWhenNotReady) {
    ads().initialize("1234567", false);
    ads().show("gameover");
    ads().showBanner("bannerads");
    steps(3);
    EXPECT_FALSE(ads().isShowing());
    EXPECT_FALSE(ads().bannerVisible());
    EXPECT_EQ(engine.find("AdOverlay"), nullptr);
    EXPECT_EQ(engine.find("AdBanner"), nullptr);
    // The last error is the banner's. A refused banner has no finished callback, unlike a refused
    // full-screen ad.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"error", "finished gameover 0", "error"}));
}

TEST_F(AdsProviderTest, TheAdSurvivesASceneLoadAndTakesTapsAwayFromTheGame) {
    int gameClicks = 0;
    // Both scenes get the same content, with indices 0 for "A" and 1 for "B", so a Play button
    // lies under the ad after the load as well.
    for (const char* name : {"A", "B"})
        engine.scenes().registerScene(name, name[0] - 'A', [&gameClicks](Scene& s) {
            GameObject& canvas = UiFactory::canvas(s, "Canvas");
            // A game button right under the ad's close button.
            UiFactory::button(canvas, "Play", "Oyna", {.size = {1080, 1920}}, {.color = Color{0, 0, 255}})
                .addListener([&gameClicks] { ++gameClicks; });
        });
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    ads().initialize("1234567", true);
    ads().show("gameover");
    engine.step(kFrame);
    EXPECT_NE(engine.find("AdTestBadge"), nullptr) << "test mode is marked";
    engine.scenes().loadScene("B");
    steps(2);
    // Hits the body of the ad: it must neither close the ad nor reach Play, which covers the whole
    // 1080 x 1920 canvas.
    tap("AdPanel");
    EXPECT_TRUE(ads().isShowing());
    tap("AdCloseButton");
    EXPECT_EQ(journal.calls.back(), "finished gameover 1");
    EXPECT_EQ(gameClicks, 0);
    tap("Play");
    EXPECT_EQ(gameClicks, 1) << "once the ad is gone the game takes taps again";
}

TEST_F(AdsProviderTest, ADestroyedListenerIsNotCalled) {
    auto gone = std::make_unique<Journal>();
    ads().setListener(gone.get());
    ads().initialize("1234567", false);
    ads().show("rewardedvideo");
    // No frame has run since show, so its callbacks are still waiting when the listener dies, and
    // finishCurrent then ends the ad with nobody listening.
    gone.reset();
    ads().finishCurrent(ShowResult::Finished);
    steps(2); // the sanitizer flags any call into the freed listener
    EXPECT_FALSE(ads().isShowing());
}

TEST_F(AdsProviderTest, BannerShowsAtItsPositionAndHides) {
    ads().initialize("1234567", false);
    EXPECT_EQ(engine.find("AdBanner"), nullptr);
    struct Case {
        BannerPosition position;
        // Also the fraction of the canvas where that point must lie, with y running down: for
        // BottomRight {1, 1} the banner's right edge is at 1080 and its bottom edge at 1920.
        Vec2 pivot; // the corner or centre of the banner that touches the screen's
    };
    for (const Case& c : {Case{BannerPosition::TopLeft, {0, 0}}, Case{BannerPosition::TopCenter, {0.5f, 0}},
                          Case{BannerPosition::BottomRight, {1, 1}}, Case{BannerPosition::BottomCenter, {0.5f, 1}},
                          Case{BannerPosition::Center, {0.5f, 0.5f}}}) {
        ads().setBannerPosition(c.position);
        ads().showBanner("bannerads");
        engine.step(kFrame);
        ASSERT_TRUE(ads().bannerVisible());
        GameObject* banner = engine.find("AdBanner");
        ASSERT_NE(banner, nullptr);
        Rect r = banner->getComponent<RectTransform>()->canvasRect();
        EXPECT_NEAR(r.x + r.w * c.pivot.x, 1080 * c.pivot.x, 0.5f);
        EXPECT_NEAR(r.y + r.h * c.pivot.y, 1920 * c.pivot.y, 0.5f);
        // A banner as wide as the screen would pass the horizontal checks for left, centre and
        // right alike.
        EXPECT_LT(r.w, 1080);
    }
    ads().setBannerPosition(BannerPosition::TopRight); // moves a visible banner at once
    Rect r = engine.find("AdBanner")->getComponent<RectTransform>()->canvasRect();
    EXPECT_NEAR(r.x + r.w, 1080, 0.5f);
    EXPECT_NEAR(r.y, 0, 0.5f);

    ads().hideBanner();
    engine.step(kFrame);
    EXPECT_FALSE(ads().bannerVisible());
    EXPECT_EQ(engine.find("AdBanner"), nullptr);
    // Back without a new position or a step in between.
    ads().showBanner("bannerads");
    EXPECT_NE(engine.find("AdBanner"), nullptr) << "hidden, not destroyed";
}

} // namespace
