#include "kit/ParentGate.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/WebLink.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/DefaultSettings.h"
#include "kit/Shake.h"

void ParentGate::awake() {
    eng::LinkCheck(*this)
        .need("Panel", Panel)
        .need("HoldStep", HoldStep)
        .need("QuestionStep", QuestionStep)
        .need("HoldFill", HoldFill)
        .need("QuestionText", QuestionText)
        .need("AnswerText", AnswerText)
        .need("AnswerBox", AnswerBox);
    if (Panel) Panel->setActive(false);
}

bool ParentGate::isOpen() const { return Panel && Panel->activeSelf(); }

void ParentGate::Ask(std::function<void()> onPassed) {
    onPassed_ = std::move(onPassed);
    showHoldStep();
    if (Panel) {
        Panel->setActive(true);
        Panel->setAsLastSibling();
    }
}

void ParentGate::OpenLink(const std::string& url) {
    Ask([url] { eng::WebLink::open(url); });
}

void ParentGate::Close() {
    onPassed_ = nullptr;
    holding_ = false;
    if (Panel) Panel->setActive(false);
}

void ParentGate::showHoldStep() {
    holding_ = false;
    held_ = 0;
    question_.reset();
    typed_.clear();
    if (HoldFill) HoldFill->setFillAmount(0);
    if (HoldStep) HoldStep->setActive(true);
    if (QuestionStep) QuestionStep->setActive(false);
}

void ParentGate::HoldDown() {
    if (!isOpen() || question_) return;
    holding_ = true;
    held_ = 0;
}

void ParentGate::HoldUp() {
    if (question_) return;
    // Let go too soon: the three seconds start again at the next press.
    holding_ = false;
    held_ = 0;
    if (HoldFill) HoldFill->setFillAmount(0);
}

void ParentGate::update() {
    if (!holding_ || !isOpen()) return;
    // Unscaled: the gate may open over a paused game.
    held_ += engine().time().unscaledDeltaTime();
    if (HoldFill) HoldFill->setFillAmount(held_ / kHoldSeconds);
    if (held_ >= kHoldSeconds) {
        holding_ = false;
        showQuestion();
    }
}

void ParentGate::showQuestion() {
    const ParentGateQuestion* previous = question_ ? &*question_ : nullptr;
    question_ = ParentGateQuestion::Draw(previous);
    typed_.clear();
    writeAnswer();
    if (QuestionText) QuestionText->text = question_->text();
    if (HoldStep) HoldStep->setActive(false);
    if (QuestionStep) QuestionStep->setActive(true);
}

void ParentGate::writeAnswer() {
    if (AnswerText) AnswerText->text = typed_;
}

void ParentGate::Key(int digit) {
    if (!question_ || digit < 0 || digit > 9) return;
    if (WrongHint) WrongHint->setActive(false);
    if (static_cast<int>(typed_.size()) >= ParentGateQuestion::kAnswerDigits) return;
    typed_ += static_cast<char>('0' + digit);
    writeAnswer();
}

void ParentGate::Erase() {
    if (!question_ || typed_.empty()) return;
    typed_.pop_back();
    writeAnswer();
}

void ParentGate::Check() {
    if (!question_ || typed_.empty()) return;
    if (std::stoi(typed_) == question_->answer()) {
        auto passed = std::move(onPassed_);
        Close();
        if (passed) passed();
        return;
    }
    // Wrong: no second try at the same question, so guessing one number after another helps not.
    if (AnswerBox) Shake::of(*AnswerBox).Play();
    if (WrongHint) WrongHint->setActive(true);
    if (WrongSound) {
        auto* source = getComponent<eng::AudioSource>();
        if (!source) {
            source = &gameObject().addComponent<eng::AudioSource>();
            source->playOnAwake = false;
        }
        source->outputGroup = DefaultSettings::Effect;
        source->playOneShot(WrongSound);
    }
    showQuestion();
}
