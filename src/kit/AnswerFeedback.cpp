// The right/wrong flash and sound of an answer button.
#include "kit/AnswerFeedback.h"

#include "engine/GameObject.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "kit/DefaultSettings.h"

void AnswerFeedback::awake() {
    if (!Silent) eng::LinkCheck(*this).need("RightSound", RightSound).need("WrongSound", WrongSound);
    image_ = getComponent<eng::Image>();
    if (image_) {
        restTop_ = image_->color;
        restBottom_ = image_->gradient ? image_->colorBottom : image_->color;
    }
}

void AnswerFeedback::Show(bool right) {
    shown_ = right ? 1 : -1;
    if (image_) {
        eng::Color c = right ? RightColor : WrongColor;
        image_->color = c;
        image_->colorBottom = eng::Color::lerp(c, eng::Color{0, 0, 0}, 0.15f);
    }
    startRoutine(FadeBack(++ticket_));
    if (Silent) return;
    auto* source = getComponent<eng::AudioSource>();
    if (!source) {
        source = &gameObject().addComponent<eng::AudioSource>();
        source->playOnAwake = false;
    }
    source->outputGroup = DefaultSettings::Effect;
    if (eng::AudioClip* clip = right ? RightSound : WrongSound) source->playOneShot(clip);
}

eng::Routine AnswerFeedback::FadeBack(unsigned ticket) {
    co_await eng::WaitForSecondsRealtime(Seconds);
    // A later answer on this button has its own fade.
    if (ticket != ticket_) co_return;
    shown_ = 0;
    if (image_) {
        image_->color = restTop_;
        image_->colorBottom = restBottom_;
    }
}
