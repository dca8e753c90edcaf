// The parent gate: a door a child should not open alone (a web address, the parents' view)
// opens only after a button is held for three seconds and a multiplication written in words is
// answered. A wrong answer brings a fresh question; closing the gate (its button or the back key)
// does nothing else.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "kit/ParentGateQuestion.h"

namespace eng {
class AudioClip;
class Image;
class Label;
} // namespace eng

class ParentGate : public eng::Component {
public:
    /// Seconds the hold button must be held without letting go.
    static constexpr float kHoldSeconds = 3.0f;

    /// The full-screen layer of the gate; hidden until asked.
    eng::GameObject* Panel = nullptr;
    /// The first step (the hold button and its hint) and the second (question and keypad).
    eng::GameObject* HoldStep = nullptr;
    eng::GameObject* QuestionStep = nullptr;
    /// Fills from the left while the hold button is held.
    eng::Image* HoldFill = nullptr;
    eng::Label* QuestionText = nullptr;
    /// The digits typed so far, in the box that shakes at a wrong answer.
    eng::Label* AnswerText = nullptr;
    eng::GameObject* AnswerBox = nullptr;
    /// "Olmadı" under the question after a wrong answer, until the next key.
    eng::GameObject* WrongHint = nullptr;
    eng::AudioClip* WrongSound = nullptr;

    /// Shows the gate at its first step; `onPassed` runs once a grown-up has passed it. A gate
    /// already open takes the new action in place of the old one.
    void Ask(std::function<void()> onPassed);
    /// Asks, and opens `url` with the system once passed: the way every outside address goes.
    void OpenLink(const std::string& url);
    /// Hides the gate; nothing is opened.
    void Close();
    bool isOpen() const;

    /// The hold button's pointer: down starts the three seconds, up or leaving it ends them.
    void HoldDown();
    void HoldUp();
    /// The keypad: a digit, the erase key and the check key.
    void Key(int digit);
    void Erase();
    void Check();

    /// The question shown (set once the hold is done).
    const std::optional<ParentGateQuestion>& question() const { return question_; }

    void awake() override;
    void update() override;

private:
    void showHoldStep();
    void showQuestion();
    void writeAnswer();

    std::function<void()> onPassed_;
    std::optional<ParentGateQuestion> question_;
    std::string typed_;
    bool holding_ = false;
    float held_ = 0;
};
