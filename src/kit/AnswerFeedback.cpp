// The right/wrong colour, sound and shake of an answer button.
#include "kit/AnswerFeedback.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/DefaultSettings.h"

namespace {
// Swings of the shake in its time: three and a half to each side, dying away.
constexpr float kShakeSwings = 3.5f;
} // namespace

void AnswerFeedback::awake() {
    if (!RightSound) RightSound = engine().audio().load("Sounds/right");
    if (!WrongSound) WrongSound = engine().audio().load("Sounds/wrong");
    eng::LinkCheck(*this).need("RightSound", RightSound).need("WrongSound", WrongSound);
    image_ = getComponent<eng::Image>();
    if (image_) {
        restTop_ = image_->color;
        restBottom_ = image_->gradient ? image_->colorBottom : image_->color;
    }
}

void AnswerFeedback::Show(bool right) {
    judge(right, true);
    startRoutine(FadeBack(ticket_));
}

void AnswerFeedback::Hold(bool right, bool sound) { judge(right, sound); }

void AnswerFeedback::Rest() {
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
        image_->colorBottom = eng::Color::lerp(c, eng::Color{0, 0, 0}, 0.15f);
    }
    if (sound) {
        auto* source = getComponent<eng::AudioSource>();
        if (!source) {
            source = &gameObject().addComponent<eng::AudioSource>();
            source->playOnAwake = false;
        }
        source->outputGroup = DefaultSettings::Effect;
        if (eng::AudioClip* clip = right ? RightSound : WrongSound) source->playOneShot(clip);
    }
    if (!right && sound) startRoutine(Shake(++shakeTicket_));
}

eng::Routine AnswerFeedback::FadeBack(unsigned ticket) {
    co_await eng::WaitForSecondsRealtime(Seconds);
    // A later judgement on this button has its own end.
    if (ticket == ticket_) Rest();
}

eng::Routine AnswerFeedback::Shake(unsigned ticket) {
    auto* rt = getComponent<eng::RectTransform>();
    if (!rt) co_return;
    // A shake that starts during another one keeps the first one's resting place.
    if (!shaking_) restOffset_ = rt->anchoredPosition;
    shaking_ = true;
    const float pi = 3.14159265f;
    for (float t = 0; t < ShakeSeconds; t += engine().time().unscaledDeltaTime()) {
        const float fade = 1 - t / ShakeSeconds;
        const float dx = ShakeDistance * fade * std::sin(2 * pi * kShakeSwings * t / ShakeSeconds);
        rt->anchoredPosition = restOffset_ + eng::Vec2{dx, 0};
        co_await eng::NextFrame();
        if (ticket != shakeTicket_) co_return;
    }
    rt->anchoredPosition = restOffset_;
    shaking_ = false;
}
