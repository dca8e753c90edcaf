#include "engine/ads/AdsProvider.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ads/AdsView.h"

namespace eng {
namespace {
const char* resultName(ShowResult r) {
    switch (r) {
    case ShowResult::Failed: return "Failed";
    case ShowResult::Skipped: return "Skipped";
    case ShowResult::Finished: return "Finished";
    }
    return "?";
}
} // namespace

AdsProvider::AdsProvider(const Time& time, SceneManager& scenes, const std::string& mode)
    : time_(time), scenes_(scenes) {
    if (mode == "never")
        readiness_ = Readiness::Never;
    else if (mode == "slow")
        readiness_ = Readiness::Slow;
    else if (mode != "ready")
        Log::error("Unknown ads setting \"" + mode + "\" (ready, never, slow): ads are always ready");
}

AdsProvider::~AdsProvider() = default;

double AdsProvider::now() const { return time_.unscaledTime(); }

AdsView& AdsProvider::view() {
    if (!view_)
        view_.reset(&AdsView::create(scenes_.persistentScene(), {.frame = [this] { frame(); },
                                                                 .closeTapped = [this] { closeTapped(); },
                                                                 .bannerShade = [this] { return bannerShade(); }}));
    return *view_;
}

void AdsProvider::initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    initializedAt_ = now();
    view();
    Log::info("Local ads initialized (game " + gameId + (testMode ? ", test mode)" : ")"));
}

void AdsProvider::setListener(AdsListener* listener) {
    listener_ = listener;
    // The token lets frame see that the listener was destroyed without touching the pointer.
    listenerAlive_ = listener ? listener->listenerToken() : std::weak_ptr<int>{};
}

bool AdsProvider::isReady(const std::string& placement) {
    if (placement.empty()) return false;
    // Remembered even when the answer is no, so that frame can ask again later. When frame does
    // ask, the name is already in the set and its loop is not disturbed.
    asked_.insert(placement);
    bool ready = false;
    if (initialized_) {
        switch (readiness_) {
        case Readiness::Ready: ready = true; break;
        case Readiness::Never: ready = false; break;
        // The 1e-9 absorbs rounding in the summed frame times, which could otherwise delay
        // readiness by a frame.
        case Readiness::Slow: ready = now() - initializedAt_ >= kSlowReadySeconds - 1e-9; break;
        }
    }
    // The insert succeeds only the first time, so onReady is queued once per placement however
    // often it is asked about.
    if (ready && announced_.insert(placement).second) post([placement](AdsListener& l) { l.onReady(placement); });
    return ready;
}

void AdsProvider::post(std::function<void(AdsListener&)> call) {
    pending_.push_back(std::move(call));
    view(); // its frame hook delivers the call
}

void AdsProvider::fail(const std::string& placement, const std::string& message) {
    // Queue order is delivery order: the listener hears the reason first, then the Failed result
    // that ends its wait.
    post([message](AdsListener& l) { l.onError(message); });
    post([placement](AdsListener& l) { l.onFinished(placement, ShowResult::Failed); });
}

void AdsProvider::show(const std::string& placement) {
    if (!initialized_) return fail(placement, "Ads are not initialized");
    if (showing_) return fail(placement, "An ad is already showing");
    // This check can itself queue onReady, so a placement shown without asking first reports ready
    // before started.
    if (!isReady(placement)) return fail(placement, "Placement " + placement + " is not ready");
    showing_ = Showing{placement, now()};
    view().showOverlay(testMode_);
    view().setCountdown(kAdSeconds, kAdSeconds);
    Log::info("Showing ad " + placement);
    post([placement](AdsListener& l) { l.onStarted(placement); });
}

double AdsProvider::countdownLeft() const {
    if (!showing_) return 0;
    // Stays at 0 once the time is up; the ad remains open until something closes it.
    return std::max(0.0, kAdSeconds - (now() - showing_->shownAt));
}

void AdsProvider::close(ShowResult result) {
    if (!showing_) return;
    // Copied because the reset on the next line destroys the original, and the log line and
    // callback still need the name.
    const std::string placement = showing_->placement;
    // Cleared before onFinished is delivered, so the listener can show the next ad from that
    // callback.
    showing_.reset();
    if (view_) view_->hideOverlay();
    Log::info("Ad " + placement + " closed: " + resultName(result));
    post([placement, result](AdsListener& l) { l.onFinished(placement, result); });
}

void AdsProvider::closeTapped() {
    // A tap counts as Finished only when the countdown has run out; any earlier tap gives Skipped.
    if (showing_) close(countdownLeft() <= 1e-9 ? ShowResult::Finished : ShowResult::Skipped);
}

void AdsProvider::finishCurrent(ShowResult result) { close(result); }

void AdsProvider::setBannerPosition(BannerPosition position) {
    // Kept even while no banner is visible, so the next showBanner uses it.
    bannerPosition_ = position;
    if (bannerVisible_) view().showBanner(position);
}

void AdsProvider::showBanner(const std::string& placement) {
    if (!isReady(placement)) {
        // Unlike a full-screen ad, a refused banner reports only an error and no onFinished.
        post([placement](AdsListener& l) { l.onError("Banner placement " + placement + " is not ready"); });
        return;
    }
    bannerVisible_ = true;
    view().showBanner(bannerPosition_);
}

void AdsProvider::hideBanner() {
    bannerVisible_ = false;
    if (view_) view_->hideBanner();
}

void AdsProvider::shadeBannerUnder(GameObject& layer, Color shade) {
    std::erase_if(shadings_, [](const Shading& s) { return !s.layer; });
    shadings_.push_back({Ref<GameObject>(&layer), shade});
}

std::optional<Color> AdsProvider::bannerShade() const {
    for (const Shading& s : shadings_)
        if (s.layer && s.layer->activeInHierarchy()) return s.shade;
    return std::nullopt;
}

void AdsProvider::frame() {
    if (showing_ && view_) view_->setCountdown(countdownLeft(), kAdSeconds);
    // Placements asked about before they were ready hear when they become so.
    for (const std::string& p : asked_)
        if (!announced_.count(p)) isReady(p);
    // A callback may call back into the provider and queue more: those wait for the next frame.
    auto calls = std::move(pending_);
    // A moved-from container is valid but not sure to be empty, so it is cleared before callbacks
    // queue more.
    pending_.clear();
    for (auto& call : calls) {
        // Tested before each call because an earlier callback in the batch may replace or destroy
        // the listener. Calls with no live listener are dropped, not kept for a later one.
        if (!listener_ || listenerAlive_.expired()) continue;
        call(*listener_);
    }
}

} // namespace eng
