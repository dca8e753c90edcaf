// The answer moment: taps held off, the judged buttons coloured, the next question deferred.
#include "kit/AnswerMoment.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/AnswerFeedback.h"
#include "kit/Shake.h"

void AnswerMoment::Bind(const std::vector<eng::Label*>& labels, std::function<void(int)> onAnswer) {
    std::vector<eng::GameObject*> holders;
    for (eng::Label* l : labels) holders.push_back(l ? l->gameObject().parent() : nullptr);
    Bind(holders, std::move(onAnswer));
}

void AnswerMoment::Bind(const std::vector<eng::GameObject*>& buttons, std::function<void(int)> onAnswer) {
    buttons_.clear();
    veils_.clear();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        eng::GameObject* holder = buttons[i];
        buttons_.emplace_back(holder);
        veils_.emplace_back(holder ? &veil(*holder) : nullptr);
        if (!holder) {
            eng::Log::error("AnswerMoment on '" + gameObject().path() + "': answer " + std::to_string(i) +
                            " has no button");
            continue;
        }
        if (!holder->getComponent<AnswerFeedback>()) holder->addComponent<AnswerFeedback>();
        auto* button = holder->getComponent<eng::Button>();
        if (!button) button = &holder->addComponent<eng::Button>();
        eng::Ref<AnswerMoment> self(this);
        button->addListener([self, onAnswer, i] {
            // Taps on a button already judged, or on the next question before it shows.
            if (self && !self->Busy() && onAnswer) onAnswer(i);
        });
    }
}

void AnswerMoment::setBusy(bool busy) {
    busy_ = busy;
    // A finger already down when the next question shows must not answer it.
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        eng::GameObject* b = buttons_[i].get();
        if (!b) continue;
        if (auto* button = b->getComponent<eng::Button>()) button->interactable = !busy;
        // Faded, a button says it is not listening; a judged one keeps its colour bright.
        const AnswerFeedback* f = feedback(i);
        if (eng::GameObject* v = veils_[i].get()) v->setActive(busy && (!f || f->shown() == 0));
    }
}

eng::GameObject& AnswerMoment::veil(eng::GameObject& button) const {
    if (eng::GameObject* old = button.findChild("Veil")) return *old;
    const auto* face = button.getComponent<eng::Image>();
    eng::Image& v = eng::UiFactory::box(button, "Veil", {},
                                        {.color = VeilColor, .radius = face ? face->cornerRadius : 0, .raycastTarget = false});
    eng::UiFactory::rectOf(v.gameObject()).stretch();
    v.gameObject().setActive(false);
    return v.gameObject();
}

float AnswerMoment::shakeSeconds(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size()) || !buttons_[index]) return Seconds;
    const Shake* shake = buttons_[index]->getComponent<Shake>();
    return shake ? shake->Seconds : Seconds;
}

AnswerFeedback* AnswerMoment::feedback(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size()) || !buttons_[index]) return nullptr;
    return buttons_[index]->getComponent<AnswerFeedback>();
}

void AnswerMoment::Begin(int tapped, int right, std::function<void()> next) {
    if (busy_) return;
    if (AnswerFeedback* f = feedback(tapped)) f->Hold(tapped == right);
    if (right != tapped)
        if (AnswerFeedback* f = feedback(right)) f->Hold(true, false);
    setBusy(true);
    next_ = std::move(next);
    // The question stays: nothing new to see, so the next try is taken once "no" has been said.
    const bool retry = right < 0 && tapped != right;
    startRoutine(Run(++ticket_, retry ? shakeSeconds(tapped) : Seconds));
}

void AnswerMoment::HoldOff(float seconds) {
    if (busy_) return;
    setBusy(true);
    next_ = nullptr;
    startRoutine(Run(++ticket_, seconds));
}

eng::Routine AnswerMoment::Run(unsigned ticket, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    // Unless it was ended early.
    if (ticket == ticket_) End();
}

void AnswerMoment::End() {
    if (!busy_) return;
    ++ticket_;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
        if (AnswerFeedback* f = feedback(i)) f->Rest();
    setBusy(false);
    // Moved out first: the next question may start the next moment.
    std::function<void()> next = std::move(next_);
    next_ = nullptr;
    if (next) next();
}
