// A local stand-in for an ads SDK that never touches the network: readiness by setting, a
// full-screen ad with a countdown and a close button, and a banner strip.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ads/AdsListener.h"

namespace eng {

class AdsView;
class SceneManager;
class Time;

/// Readiness comes from the setting "ads": "ready" (always, the default), "never", or "slow"
/// (ready 2 s of unscaled time after initialize). Placements are any non-empty names.
class AdsProvider {
public:
    /// Length of a full-screen ad: closing earlier skips it. Seconds of unscaled time.
    static constexpr double kAdSeconds = 3;
    /// How long "slow" readiness takes after initialize, seconds of unscaled time.
    static constexpr double kSlowReadySeconds = 2;

    /// Counts on `time`'s unscaled clock, puts its view in the persistent scene of `scenes`;
    /// `readiness` is the "ads" setting.
    AdsProvider(const Time& time, SceneManager& scenes, const std::string& readiness);
    ~AdsProvider();
    AdsProvider(const AdsProvider&) = delete;
    AdsProvider& operator=(const AdsProvider&) = delete;

    /// Starts the provider; later calls change nothing (the first call's time counts).
    void initialize(const std::string& gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    /// The one listener (replaces the previous one; nullptr removes it).
    void setListener(AdsListener* listener);

    bool isReady(const std::string& placement);
    /// Opens the full-screen ad. Every call ends in exactly one onFinished: Failed when not
    /// initialized, not ready or another ad is showing (after an onError), else Skipped or
    /// Finished by when the close button is tapped.
    void show(const std::string& placement);
    bool isShowing() const { return showing_.has_value(); }
    /// Unscaled seconds left of the showing ad's countdown (0 when none or over).
    double countdownLeft() const;

    void setBannerPosition(BannerPosition position);
    BannerPosition bannerPosition() const { return bannerPosition_; }
    /// Shows the banner strip when the placement is ready, else reports an error.
    void showBanner(const std::string& placement);
    /// Hides the banner strip (it can be shown again).
    void hideBanner();
    bool bannerVisible() const { return bannerVisible_; }
    /// While `layer` is shown, the banner is drawn dimmed by `shade`: the banner stands above
    /// every screen, so a panel's veil would otherwise leave it bright at the bottom. Forgotten
    /// once the layer is destroyed.
    void shadeBannerUnder(GameObject& layer, Color shade);
    /// The shade the banner takes now: that of the first registered layer shown, if any.
    std::optional<Color> bannerShade() const;

    /// Test hook: ends the showing ad now with `result`.
    void finishCurrent(ShowResult result);

    // Called by AdsView.
    /// Once per frame: countdown display, readiness news and queued callbacks.
    void frame();
    void closeTapped();

private:
    enum class Readiness { Ready, Never, Slow };
    struct Showing {
        std::string placement;
        double shownAt;
    };
    double now() const;
    AdsView& view();
    void close(ShowResult result);
    void post(std::function<void(AdsListener&)> call);
    void fail(const std::string& placement, const std::string& message);

    const Time& time_;
    SceneManager& scenes_;
    Readiness readiness_ = Readiness::Ready;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    double initializedAt_ = 0;
    AdsListener* listener_ = nullptr;
    std::weak_ptr<int> listenerAlive_;
    std::vector<std::function<void(AdsListener&)>> pending_;
    std::set<std::string> asked_, announced_;
    std::optional<Showing> showing_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    bool bannerVisible_ = false;
    struct Shading {
        Ref<GameObject> layer;
        Color shade;
    };
    std::vector<Shading> shadings_;
    Ref<AdsView> view_;
};

} // namespace eng
