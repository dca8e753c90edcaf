// The calculated, refused and reached cues of the bubble game.
#include "games/bubble/CalculationCues.h"

#include "engine/anim/Animator.h"
#include "engine/world/UIParticles.h"
#include "kit/AnswerFeedback.h"

// Plays the cue for each outcome of a touch by restarting named animator states and answer
// feedback; every link is optional, and an unset one just drops its part of the cue.
void CalculationCues::Calculated() {
    if (SourceMotion) SourceMotion->play("Changed");
}

void CalculationCues::Refused() {
    if (LineFeedback) LineFeedback->Show(false);
    if (LineMotion) LineMotion->play("Shake");
}

void CalculationCues::Reached() {
    if (GoalFeedback) GoalFeedback->Show(true);
    if (GoalMotion) GoalMotion->play("Reached");
    if (GoalSparkles) GoalSparkles->play();
}
