// The moment after a child taps one of a screen's answer buttons: until the next question is
// shown the buttons take no taps, the tapped one keeps its label and turns green (right) or
// red with a shake (wrong), after a wrong answer the right one shows green as well, and then
// the next question comes. A wrong answer to a question that stays lasts only as long as its
// shake: the child's correction is taken right after. Buttons that take no taps and show no
// judgement are dimmed. The game's rules run at the tap; only what is shown waits.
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
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class Label;
}
class AnswerFeedback;

class AnswerMoment : public eng::Component {
public:
    /// From the tap until the next question shows, seconds of game time (a pause holds it).
    float Seconds = 0.6f;
    /// Laid over a button while it takes no taps and shows no judgement (its "Veil" child):
    /// the button looks faded without letting its outline show through its face.
    eng::Color VeilColor{255, 255, 255, 150};

    /// Makes the parent of each label a button, with the right/wrong feedback and a veil for
    /// when it takes no taps, whose tap calls `onAnswer(index)` unless a moment is going on.
    void Bind(const std::vector<eng::Label*>& labels, std::function<void(int)> onAnswer);
    /// The same for buttons given as they are (a picture and a number on each, say).
    void Bind(const std::vector<eng::GameObject*>& buttons, std::function<void(int)> onAnswer);
    /// A moment is going on: taps are to be ignored.
    bool Busy() const { return busy_; }
    /// Starts the moment of an answer on button `tapped`; `right` is the index of the right
    /// option, shown green too after a wrong answer (-1 shows none: a game whose question stays
    /// for another try keeps it to itself, and the moment ends with the tapped button's shake).
    /// After Seconds the buttons look as before, then `next` runs. Ignored while Busy.
    void Begin(int tapped, int right, std::function<void()> next);
    /// Takes no taps for `seconds` of game time, every button dimmed and nothing judged: for a
    /// question that is still coming on. Ignored while Busy.
    void HoldOff(float seconds);
    /// Ends a moment going on at once, as its time would: for a next question that comes on
    /// its own before the moment is over.
    void End();

private:
    eng::Routine Run(unsigned ticket, float seconds);
    AnswerFeedback* feedback(int index) const;
    /// Marks the moment and makes the buttons take no presses while it lasts, dimming those
    /// not judged; call it after the judgement.
    void setBusy(bool busy);
    /// The veil of `button`, made the first time: over all it shows, taking no hits.
    eng::GameObject& veil(eng::GameObject& button) const;
    /// How long the shake of button `index` lasts, or Seconds when it has none.
    float shakeSeconds(int index) const;

    std::vector<eng::Ref<eng::GameObject>> buttons_;
    std::vector<eng::Ref<eng::GameObject>> veils_;
    std::function<void()> next_;
    bool busy_ = false;
    unsigned ticket_ = 0;
};
