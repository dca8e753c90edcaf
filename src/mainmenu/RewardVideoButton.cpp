// The "+50" button: its colour by availability and the answer to a tap that can bring nothing.
#include "mainmenu/RewardVideoButton.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "flow/ads/Rewarded_Ads.h"
#include "kit/DefaultSettings.h"
#include "kit/Shake.h"

void RewardVideoButton::start() {
    eng::LinkCheck(*this).need("RewardedAds", RewardedAds).need("Face", Face).need("Hint", Hint);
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
        // A hint left from an earlier refused tap would contradict the video now being requested.
        if (Hint) Hint->setActive(false);
        RewardedAds->RequestAds();
        return;
    }
    Shake::of(gameObject()).Play();
    if (Hint) Hint->setActive(true);
    if (DenySound) {
        auto* source = getComponent<eng::AudioSource>();
        // The source is added on the first refused tap that has a sound and is found again by
        // later ones.
        if (!source) {
            source = &gameObject().addComponent<eng::AudioSource>();
            source->playOnAwake = false;
        }
        source->outputGroup = DefaultSettings::Effect;
        source->playOneShot(DenySound);
    }
    // A new ticket outdates every timer still waiting. With taps at 0 s and 1.5 s and a 2 s hint,
    // the first timer wakes at 2 s holding ticket 1 while ticket_ is 2 and does nothing; the
    // second hides the hint at 3.5 s.
    startRoutine(HideHint(++ticket_));
}

eng::Routine RewardVideoButton::HideHint(unsigned ticket) {
    co_await eng::WaitForSeconds(HintSeconds);
    if (ticket == ticket_ && Hint) Hint->setActive(false);
}
