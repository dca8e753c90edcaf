// The moment after a child taps one of a screen's answer buttons: until the next question is
// shown the buttons take no taps, the tapped one keeps its label and turns green (right) or
// red with a shake (wrong), after a wrong answer the right one shows green as well, and then
// the next question comes. The game's rules run at the tap; only what is shown waits.
//
//     // The layout puts it on the controller's object:
//     game.answerMoment = &ctrl.addComponent<AnswerMoment>();
//     // The controller's start() binds the buttons (each label's parent is its button):
//     answerMoment->Bind(Options, [this](int i) { CheckAnwers(i); });
//     // CheckAnwers(i): ignore taps during a moment, apply the rules, then hand over the
//     // next question:
//     if (GameManager::IsGameOver || answerMoment->Busy()) return;
//     ...scores, shots, stored rows...
//     answerMoment->Begin(i, rightIndex, [this] { GenerateQuestion(); });
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace eng {
class Label;
}
class AnswerFeedback;

class AnswerMoment : public eng::Component {
public:
    /// From the tap until the next question shows, seconds of game time (a pause holds it).
    float Seconds = 0.6f;

    /// Makes the parent of each label a button, with the right/wrong feedback, whose tap
    /// calls `onAnswer(index)` unless a moment is going on.
    void Bind(const std::vector<eng::Label*>& labels, std::function<void(int)> onAnswer);
    /// The same for buttons given as they are (a picture and a number on each, say).
    void Bind(const std::vector<eng::GameObject*>& buttons, std::function<void(int)> onAnswer);
    /// A moment is going on: taps are to be ignored.
    bool Busy() const { return busy_; }
    /// Starts the moment of an answer on button `tapped`; `right` is the index of the right
    /// option, shown green too after a wrong answer (-1 shows none: a game whose question stays
    /// for another try keeps it to itself). After Seconds the buttons look as before, then
    /// `next` runs. Ignored while Busy.
    void Begin(int tapped, int right, std::function<void()> next);
    /// Ends a moment going on at once, as its time would: for a next question that comes on
    /// its own before the moment is over.
    void End();

private:
    eng::Routine Run(unsigned ticket);
    AnswerFeedback* feedback(int index) const;
    /// Marks the moment and makes the buttons take no presses while it lasts.
    void setBusy(bool busy);

    std::vector<eng::Ref<eng::GameObject>> buttons_;
    std::function<void()> next_;
    bool busy_ = false;
    unsigned ticket_ = 0;
};
