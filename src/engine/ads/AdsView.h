// What the local ads provider puts on screen: a full-screen ad with a countdown and a close
// button, and a banner strip; built once in the persistent scene so scene loads keep it, and
// worded again when shown after a change of language.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ads/AdsListener.h"

namespace eng {

class Image;
class Label;
class Scene;

class AdsView : public Component {
public:
    /// Above every screen canvas.
    static constexpr int kSortingOrder = 32000;
    /// Banner strip size, canvas pixels.
    static constexpr float kBannerWidth = 900;
    static constexpr float kBannerHeight = 150;

    /// What the view asks of the provider that shows it.
    struct Calls {
        /// Once per frame: countdown display, readiness news and queued callbacks.
        std::function<void()> frame;
        std::function<void()> closeTapped;
        /// The shade the banner takes now, if any.
        std::function<std::optional<Color>()> bannerShade;
    };

    /// Builds the view (hidden) as a root "Ads" of `persistent`, the scene that survives loads.
    static AdsView& create(Scene& persistent, Calls calls);

    void showOverlay(bool testMode);
    void hideOverlay();
    /// Shows the seconds left (rounded up) and the bar; "Bitti!" once over.
    void setCountdown(double secondsLeft, double total);
    void showBanner(BannerPosition position);
    void hideBanner();

    void update() override;
    /// After every screen's update, so a panel opened or closed this frame dims the banner
    /// on this frame's drawing.
    void lateUpdate() override;

private:
    /// A label of the view and its text as written, for wording it again.
    struct Worded {
        Ref<Label> label;
        const char* source;
    };

    void build();
    void buildOverlay(GameObject& root);
    /// Puts `source` on `label` in the language spoken, and keeps the pair.
    void word(Label& label, const char* source);
    /// Words every label again when the language changed since they were worded.
    void wordAgain();

    Calls calls_;
    Ref<GameObject> overlay_;
    Ref<GameObject> banner_;
    Ref<Image> bannerShade_;
    Ref<GameObject> testBadge_;
    Ref<Label> countdown_;
    Ref<Image> bar_;
    std::vector<Worded> worded_;
    std::uint64_t wordedIn_ = 0;
};

} // namespace eng
