#include "engine/ads/AdsView.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"

namespace eng {
namespace {
constexpr float kPanelWidth = 860;
constexpr float kPanelHeight = 1180;

// Anchors are fractions of the canvas with y growing downward, so {0, 0} is the top left corner
// and {1, 1} the bottom right.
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
    // Reached only by a value outside the enum; it gives the same anchor build uses for the strip.
    return {0.5f, 1};
}
} // namespace

AdsView& AdsView::create(Scene& persistent, Calls calls) {
    ObjectHost& host = persistent.host();
    host.beginConstruction();
    GameObject& root = UiFactory::canvas(persistent, "Ads", {.sortingOrder = kSortingOrder});
    AdsView& view = root.addComponent<AdsView>();
    view.calls_ = std::move(calls);
    view.build();
    host.endConstruction();
    return view;
}

void AdsView::build() {
    GameObject& root = gameObject();
    const Vec2 bannerSize{kBannerWidth, kBannerHeight};
    Image& strip = UiFactory::box(
        root, "AdBanner", {.anchor = {0.5f, 1}, .size = bannerSize},
        {.color = Color{255, 250, 236}, .radius = 28, .outline = 3, .outlineColor = Color{226, 212, 172}});
    word(UiFactory::label(strip.gameObject(), "AdBannerText", "", {.size = bannerSize},
                          {.size = 56, .color = Color{150, 140, 120}}),
         trLater("Reklam"));
    Image& shade = UiFactory::fill(strip.gameObject(), "AdBannerShade").addComponent<Image>();
    shade.cornerRadius = 28;
    shade.raycastTarget = false;
    shade.gameObject().setActive(false);
    bannerShade_.reset(&shade);
    banner_.reset(&strip.gameObject());
    strip.gameObject().setActive(false);
    buildOverlay(root);
}

void AdsView::buildOverlay(GameObject& root) {
    GameObject& overlay = UiFactory::fill(root, "AdOverlay");
    // The backdrop takes every tap, so nothing under the ad reacts.
    overlay.addComponent<Image>().color = Color{30, 50, 80, 190};

    Image& panel =
        UiFactory::box(overlay, "AdPanel", {.size = {kPanelWidth, kPanelHeight}},
                       {.color = Color{255, 255, 255}, .bottom = Color{226, 242, 255}, .radius = 64, .shadow = 14});
    GameObject& p = panel.gameObject();
    word(UiFactory::label(p, "AdTitle", "", {.anchor = {0.5f, 0}, .size = {760, 170}, .offset = {0, 140}},
                          {.size = 120, .color = Color{70, 110, 190}}),
         trLater("<b>Reklam</b>"));
    Label& message = UiFactory::label(p, "AdMessage", "", {.anchor = {0.5f, 0}, .size = {740, 200}, .offset = {0, 310}},
                                      {.size = 56, .color = Color{90, 100, 120}});
    message.wrap = true;
    word(message, trLater("Kısa bir mola! Birazdan oyuna dönüyoruz."));
    Label& badge = UiFactory::label(p, "AdTestBadge", "", {.anchor = {0.5f, 0}, .size = {700, 70}, .offset = {0, 450}},
                                    {.size = 44, .color = Color{150, 150, 165}});
    word(badge, trLater("Deneme reklamı"));
    testBadge_.reset(&badge.gameObject());
    Label& count =
        // As wide as the title, for the word at the end ("Bitti!") in a longer language.
        UiFactory::label(p, "AdCountdown", "3", {.anchor = {0.5f, 0}, .size = {760, 240}, .offset = {0, 640}},
                         {.size = 200, .color = Color{255, 153, 51}, .shadow = 6});
    countdown_.reset(&count);

    Image& track = UiFactory::box(p, "AdCountdownTrack", {.anchor = {0.5f, 0}, .size = {640, 44}, .offset = {0, 830}},
                                  {.color = Color{220, 228, 240}, .radius = 22});
    GameObject& barObject = UiFactory::fill(track.gameObject(), "AdCountdownBar");
    Image& bar = barObject.addComponent<Image>();
    bar.color = Color{120, 200, 140};
    bar.cornerRadius = 22;
    bar.fillMethod = Image::Fill::Horizontal;
    bar.raycastTarget = false;
    bar_.reset(&bar);

    Button& close =
        UiFactory::button(p, "AdCloseButton", eng::tr("Kapat"), {.anchor = {0.5f, 1}, .size = {460, 170}, .offset = {0, -150}},
                          {.color = Color{76, 175, 110}, .fontSize = 72});
    close.addListener([this] { calls_.closeTapped(); });
    if (Label* closeText = close.gameObject().getComponentInChildren<Label>(true)) word(*closeText, trLater("Kapat"));

    overlay_.reset(&overlay);
    overlay.setActive(false);
}

void AdsView::word(Label& label, const char* source) {
    label.text = tr(source);
    worded_.push_back({&label, source});
    wordedIn_ = Translator::generation();
}

void AdsView::wordAgain() {
    if (wordedIn_ == Translator::generation()) return;
    for (const Worded& w : worded_)
        if (Label* label = w.label.get()) label->text = tr(w.source);
    wordedIn_ = Translator::generation();
}

void AdsView::showOverlay(bool testMode) {
    wordAgain();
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
        countdown_->text = secondsLeft > 0 ? std::to_string(static_cast<int>(std::ceil(secondsLeft - 1e-9))) : tr("Bitti!");
    if (bar_) bar_->setFillAmount(total > 0 ? static_cast<float>(secondsLeft / total) : 0.0f);
}

void AdsView::showBanner(BannerPosition position) {
    if (!banner_) return;
    wordAgain();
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

void AdsView::update() { calls_.frame(); }

void AdsView::lateUpdate() {
    if (!bannerShade_) return;
    const std::optional<Color> shade = calls_.bannerShade();
    if (shade) bannerShade_->color = *shade;
    bannerShade_->gameObject().setActive(shade.has_value());
}

} // namespace eng
