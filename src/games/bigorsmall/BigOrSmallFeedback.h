// What an answer button does the moment it is judged: the shared green or red flash, and a
// little hop when right or a shake when wrong, both starting in the frame of the tap. The
// controller shows every judgement through Show alone.
#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class AnswerFeedback;

class BigOrSmallFeedback : public eng::Component {
public:
    /// Canvas pixels the option rises when right, and swings to each side when wrong.
    float HopHeight = 34;
    float ShakeWidth = 24;
    /// Real seconds the motion lasts (it plays on a finished run too).
    float Seconds = 0.4f;

    void Show(bool right);

    void awake() override;

private:
    eng::Routine Move(bool right, unsigned ticket);
    void offset(bool right, float done);
    AnswerFeedback* flash_ = nullptr;
    unsigned ticket_ = 0;
};
