// The answer moment: taps held off, the judged buttons coloured, the next question deferred.
#include "kit/AnswerMoment.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/AnswerFeedback.h"

void AnswerMoment::Bind(const std::vector<eng::Label*>& labels, std::function<void(int)> onAnswer) {
    buttons_.clear();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        eng::GameObject* holder = labels[i] ? labels[i]->gameObject().parent() : nullptr;
        buttons_.emplace_back(holder);
        if (!holder) {
            eng::Log::error("AnswerMoment on '" + gameObject().path() + "': answer label " + std::to_string(i) +
                            " has no button to sit on");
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
    for (auto& b : buttons_)
        if (b)
            if (auto* button = b->getComponent<eng::Button>()) button->interactable = !busy;
}

AnswerFeedback* AnswerMoment::feedback(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size()) || !buttons_[index]) return nullptr;
    return buttons_[index]->getComponent<AnswerFeedback>();
}

void AnswerMoment::Begin(int tapped, int right, std::function<void()> next) {
    if (busy_) return;
    setBusy(true);
    if (AnswerFeedback* f = feedback(tapped)) f->Hold(tapped == right);
    if (right != tapped)
        if (AnswerFeedback* f = feedback(right)) f->Hold(true, false);
    startRoutine(Run(std::move(next)));
}

eng::Routine AnswerMoment::Run(std::function<void()> next) {
    co_await eng::WaitForSeconds(Seconds);
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
        if (AnswerFeedback* f = feedback(i)) f->Rest();
    setBusy(false);
    if (next) next();
}
