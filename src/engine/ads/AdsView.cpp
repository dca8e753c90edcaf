#include "engine/ads/AdsView.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace eng {
namespace {
constexpr float kPanelWidth = 860;
constexpr float kPanelHeight = 1180;

Vec2 anchorOf(BannerPosition p) {
    switch (p) {
    case BannerPosition::TopLeft: return {0, 0};
    case BannerPosition::TopCenter: return {0.5f, 0};
    case BannerPosition::TopRight: return {1, 0};
    case BannerPosition::BottomLeft: return {0, 1};
    case BannerPosition::BottomCenter: return {0.5f, 1};
    case BannerPosition::BottomRight: return {1, 1};
    case BannerPosition::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 1};
}
} // namespace

AdsView& AdsView::create(Engine& engine) {
    engine.beginConstruction();
    GameObject& root = UiFactory::canvas(engine.scenes().persistentScene(), "Ads", kSortingOrder);
    AdsView& view = root.addComponent<AdsView>();
    view.build();
    engine.endConstruction();
    return view;
}

void AdsView::build() {
    GameObject& root = gameObject();
    Image& strip = UiFactory::box(root, "AdBanner", 0.5f, 1, kBannerWidth, kBannerHeight, Color{255, 250, 236}, 28);
    strip.outlineWidth = 3;
    strip.outlineColor = Color{226, 212, 172};
    UiFactory::label(strip.gameObject(), "AdBannerText", "Reklam", 56, Color{150, 140, 120}, 0.5f, 0.5f, kBannerWidth,
                     kBannerHeight);
    banner_.reset(&strip.gameObject());
    strip.gameObject().setActive(false);
    buildOverlay(root);
}

void AdsView::buildOverlay(GameObject& root) {
    GameObject& overlay = UiFactory::fill(root, "AdOverlay");
    // The backdrop takes every tap, so nothing under the ad reacts.
    overlay.addComponent<Image>().color = Color{30, 50, 80, 190};

    Image& panel = UiFactory::box(overlay, "AdPanel", 0.5f, 0.5f, kPanelWidth, kPanelHeight, Color{255, 255, 255}, 64);
    panel.gradient = true;
    panel.colorBottom = Color{226, 242, 255};
    panel.shadowOffset = 14;
    GameObject& p = panel.gameObject();
    UiFactory::label(p, "AdTitle", "<b>Reklam</b>", 120, Color{70, 110, 190}, 0.5f, 0, 760, 170, 0, 140);
    Label& message = UiFactory::label(p, "AdMessage", "Kısa bir mola! Birazdan oyuna dönüyoruz.", 56,
                                      Color{90, 100, 120}, 0.5f, 0, 740, 200, 0, 310);
    message.wrap = true;
    testBadge_.reset(&UiFactory::label(p, "AdTestBadge", "Deneme reklamı", 44, Color{150, 150, 165}, 0.5f, 0, 700, 70,
                                       0, 450)
                          .gameObject());
    Label& count = UiFactory::label(p, "AdCountdown", "3", 200, Color{255, 153, 51}, 0.5f, 0, 500, 240, 0, 640);
    count.shadowOffset = 6;
    countdown_.reset(&count);

    Image& track = UiFactory::box(p, "AdCountdownTrack", 0.5f, 0, 640, 44, Color{220, 228, 240}, 22, 0, 830);
    GameObject& barObject = UiFactory::fill(track.gameObject(), "AdCountdownBar");
    Image& bar = barObject.addComponent<Image>();
    bar.color = Color{120, 200, 140};
    bar.cornerRadius = 22;
    bar.fillMethod = Image::Fill::Horizontal;
    bar.raycastTarget = false;
    bar_.reset(&bar);

    Button& close = UiFactory::button(p, "AdCloseButton", "Kapat", 0.5f, 1, 460, 170, Color{76, 175, 110}, 0, -150, 72);
    close.addListener([this] { engine().ads().closeTapped(); });

    overlay_.reset(&overlay);
    overlay.setActive(false);
}

void AdsView::showOverlay(bool testMode) {
    if (testBadge_) testBadge_->setActive(testMode);
    if (overlay_) {
        overlay_->setActive(true);
        overlay_->setAsLastSibling(); // over the banner
    }
}

void AdsView::hideOverlay() {
    if (overlay_) overlay_->setActive(false);
}

void AdsView::setCountdown(double secondsLeft, double total) {
    if (countdown_)
        countdown_->text = secondsLeft > 0 ? std::to_string(static_cast<int>(std::ceil(secondsLeft - 1e-9))) : "Bitti!";
    if (bar_) bar_->setFillAmount(total > 0 ? static_cast<float>(secondsLeft / total) : 0.0f);
}

void AdsView::showBanner(BannerPosition position) {
    if (!banner_) return;
    if (auto* rt = banner_->getComponent<RectTransform>()) {
        Vec2 a = anchorOf(position);
        rt->anchorMin = rt->anchorMax = rt->pivot = a;
        rt->anchoredPosition = {};
        rt->sizeDelta = {kBannerWidth, kBannerHeight};
    }
    banner_->setActive(true);
}

void AdsView::hideBanner() {
    if (banner_) banner_->setActive(false);
}

void AdsView::update() { engine().ads().frame(); }

} // namespace eng
