// What the child sees and hears when a calculation is refused or the goal is reached: the
// calculation line flashes red, buzzes and shakes; the goal card flashes green, chimes and
// pulses.
#pragma once
#include "engine/Component.h"

namespace eng {
class Animator;
}
class AnswerFeedback;

class CalculationCues : public eng::Component {
public:
    AnswerFeedback* LineFeedback = nullptr;
    /// Has a "Shake" state.
    eng::Animator* LineMotion = nullptr;
    AnswerFeedback* GoalFeedback = nullptr;
    /// Has a "Reached" state.
    eng::Animator* GoalMotion = nullptr;

    void Refused();
    void Reached();
};
