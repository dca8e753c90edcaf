// What the local ads provider reports to the game: readiness, errors, start and end of an ad.
#pragma once
#include <memory>
#include <string>

namespace eng {

/// How a full-screen ad ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Where the banner sits on the screen.
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

/// Callbacks arrive from the engine's frame loop, never from inside a provider call.
class AdsListener {
public:
    AdsListener() = default;
    // A copy is a different listener: it gets its own lifetime token.
    AdsListener(const AdsListener&) {}
    AdsListener& operator=(const AdsListener&) { return *this; }
    virtual ~AdsListener() = default;

    virtual void onReady(const std::string& placement) = 0;
    virtual void onError(const std::string& message) = 0;
    virtual void onStarted(const std::string& placement) = 0;
    virtual void onFinished(const std::string& placement, ShowResult result) = 0;

    /// Expires when this listener is destroyed, so the provider never calls a dead one.
    std::weak_ptr<int> listenerToken() const { return token_; }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

} // namespace eng
