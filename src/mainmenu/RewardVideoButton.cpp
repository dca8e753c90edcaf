// The "+50" button: its colour by availability and the answer to a tap that can bring nothing.
#include "mainmenu/RewardVideoButton.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/ads/Rewarded_Ads.h"
#include "kit/DefaultSettings.h"
#include "kit/Shake.h"

void RewardVideoButton::awake() {
    if (!RewardedAds) return;
    eng::Ref<RewardVideoButton> self(this);
    // The child closed the video early: no gold, and a word why, so the next try is theirs.
    RewardedAds->EndedEarly.add([self] {
        if (self) self->ShowHint(eng::tr(kEndedEarly), self->HintSeconds * 1.5f);
    });
}

void RewardVideoButton::start() {
    eng::LinkCheck(*this)
        .need("RewardedAds", RewardedAds)
        .need("Face", Face)
        .need("Hint", Hint)
        .need("HintText", HintText);
    if (Hint) Hint->setActive(false);
}

void RewardVideoButton::update() {
    if (!RewardedAds || !Face) return;
    // Asked anew on each update, so the colour follows availability without any notification from
    // the ads object.
    const eng::Color c = RewardedAds->CanShow() ? ReadyColor : UnavailableColor;
    Face->color = c;
    // The lower edge is 12% darker than the top: the ready green 76, 196, 106 fades to about 67,
    // 172, 93.
    Face->colorBottom = eng::Color::lerp(c, eng::Color{0, 0, 0}, 0.12f);
    Face->gradient = true;
}

void RewardVideoButton::Tap() {
    if (!RewardedAds) return;
    if (RewardedAds->CanShow()) {
        if (Hint) Hint->setActive(false);
        RewardedAds->RequestAds();
        return;
    }
    Shake::of(gameObject()).Play();
    ShowHint(eng::tr(kNoVideo), HintSeconds);
    if (DenySound) {
        auto* source = getComponent<eng::AudioSource>();
        if (!source) {
            source = &gameObject().addComponent<eng::AudioSource>();
            source->playOnAwake = false;
        }
        source->outputGroup = DefaultSettings::Effect;
        source->playOneShot(DenySound);
    }
}

void RewardVideoButton::ShowHint(const std::string& text, float seconds) {
    if (HintText) HintText->text = text;
    if (Hint) Hint->setActive(true);
    startRoutine(HideHint(++ticket_, seconds));
}

eng::Routine RewardVideoButton::HideHint(unsigned ticket, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (ticket == ticket_ && Hint) Hint->setActive(false);
}
