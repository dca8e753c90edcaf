// What the child sees and hears after a touch: the current number's card bounces after each
// calculation; a refused one makes the calculation line flash red, buzz and shake; the goal
// reached makes its card flash green, chime, pulse and sparkle.
#pragma once
#include "engine/Component.h"

namespace eng {
class Animator;
class UIParticles;
} // namespace eng
class AnswerFeedback;

class CalculationCues : public eng::Component {
public:
    /// Has a "Changed" state.
    eng::Animator* SourceMotion = nullptr;
    AnswerFeedback* LineFeedback = nullptr;
    /// Has a "Shake" state.
    eng::Animator* LineMotion = nullptr;
    AnswerFeedback* GoalFeedback = nullptr;
    /// Has a "Reached" state.
    eng::Animator* GoalMotion = nullptr;
    /// Sparkles thrown up over the goal.
    eng::UIParticles* GoalSparkles = nullptr;

    void Calculated();
    void Refused();
    void Reached();
};
