// The right/wrong colour, sound and shake of an answer button.
#include "kit/AnswerFeedback.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "kit/DefaultSettings.h"
#include "kit/Hop.h"
#include "kit/Shake.h"

void AnswerFeedback::awake() {
    if (!Silent) {
        // Only sounds the scene left unset are loaded.
        if (!RightSound) RightSound = engine().audio().load("Sounds/right");
        if (!WrongSound) WrongSound = engine().audio().load("Sounds/wrong");
        eng::LinkCheck(*this).need("RightSound", RightSound).need("WrongSound", WrongSound);
    }
    image_ = getComponent<eng::Image>();
    if (image_) {
        restTop_ = image_->color;
        // Without a gradient the bottom colour rests at the top one, because Rest() writes both.
        restBottom_ = image_->gradient ? image_->colorBottom : image_->color;
    }
}

void AnswerFeedback::Show(bool right) {
    judge(right, true);
    // judge() has just raised ticket_, so this fade carries the newest number and an earlier one
    // still waiting will do nothing.
    startRoutine(FadeBack(ticket_));
}

void AnswerFeedback::Hold(bool right, bool tapped) {
    // No fade is started here, and the ticket raised in judge() also cancels one left from Show(),
    // so the colour stays until Rest().
    judge(right, tapped);
    if (!tapped) return;
    // An answer held for the answer moment says no, or yes where the game wants it, with motion too.
    if (!right) Shake::of(gameObject()).Play();
    else if (HopWhenRight) Hop::of(gameObject()).Play();
}

void AnswerFeedback::Rest() {
    // Makes a waiting FadeBack out of date, so it cannot reset a colour shown later.
    ++ticket_;
    shown_ = 0;
    if (image_) {
        image_->color = restTop_;
        image_->colorBottom = restBottom_;
    }
}

void AnswerFeedback::judge(bool right, bool sound) {
    ++ticket_;
    shown_ = right ? 1 : -1;
    if (image_) {
        eng::Color c = right ? RightColor : WrongColor;
        image_->color = c;
        // The bottom is the same colour taken 15% towards black, which gives a gradient image some
        // depth.
        image_->colorBottom = eng::Color::lerp(c, eng::Color{0, 0, 0}, 0.15f);
    }
    if (sound && !Silent) {
        auto* source = getComponent<eng::AudioSource>();
        if (!source) {
            // The source is made at the first sound needed and reused afterwards.
            source = &gameObject().addComponent<eng::AudioSource>();
            source->playOnAwake = false;
        }
        source->outputGroup = DefaultSettings::Effect;
        if (eng::AudioClip* clip = right ? RightSound : WrongSound) source->playOneShot(clip);
    }
}

eng::Routine AnswerFeedback::FadeBack(unsigned ticket) {
    co_await eng::WaitForSecondsRealtime(Seconds);
    // A later judgement on this button has its own end.
    if (ticket == ticket_) Rest();
}
