// The little hop of an option judged right, starting in the frame of the tap (the colours and
// the shake of a wrong one come from the answer moment).
#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

class CountMatchFeedback : public eng::Component {
public:
    /// Canvas pixels the option rises, and real seconds the hop lasts (it plays on a finished run too).
    float HopHeight = 34;
    float Seconds = 0.4f;

    void Hop();

private:
    eng::Routine Move(unsigned ticket);
    void offset(float done);
    unsigned ticket_ = 0;
};
