// The look of a puzzle slot: shaded shape, solved picture, and the motion of either answer.
#include "games/puzzle/PuzzleSlot.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/i18n/Translator.h"
#include "kit/AnswerFeedback.h"

namespace {
// Switches a slot between its shaded and solved looks and plays one motion for each answer. Solve
// and Refuse make their other changes at once and leave only the movement to a routine. Both stop
// a running motion before starting their own, so Pop and Shake never move the card together.
constexpr float kPopSeconds = 0.3f;
constexpr float kPopGrowth = 0.18f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakePixels = 22;
constexpr float kPi = 3.14159265f;
} // namespace

void PuzzleSlot::SetPicture(const PuzzlePicture& picture) {
    solved_ = false;
    if (Picture) {
        Picture->sprite = picture.sprite;
        Picture->color = Shade;
    }
    if (Word) {
        Word->text = eng::tr(picture.word);
        Word->gameObject().setActive(false);
    }
}

void PuzzleSlot::Solve() {
    solved_ = true;
    if (Picture) Picture->color = eng::Color{255, 255, 255, 255};
    if (Word) Word->gameObject().setActive(true);
    if (Feedback) Feedback->Show(true);
    stopAllRoutines();
    startRoutine(Pop());
}

void PuzzleSlot::Refuse() {
    if (Feedback) Feedback->Show(false);
    stopAllRoutines();
    startRoutine(Shake());
}

eng::Routine PuzzleSlot::Pop() {
    if (!Card) co_return;
    // A shake that was cut short leaves the card off centre.
    Card->setLocalPosition({0, 0});
    // Real time: the motion shows on the last piece too, while the result screen stops the game.
    for (float t = 0; t < kPopSeconds; t += engine().time().unscaledDeltaTime()) {
        // Half a sine wave: the scale is 1 at both ends and 1.18 at 0.15 s.
        const float k = 1 + kPopGrowth * std::sin(kPi * t / kPopSeconds);
        Card->setLocalScale({k, k});
        co_await eng::NextFrame();
    }
    // The last frame rarely lands on the end of the wave, so the size is set exactly.
    Card->setLocalScale({1, 1});
}

eng::Routine PuzzleSlot::Shake() {
    if (!Card) co_return;
    Card->setLocalScale({1, 1});
    for (float t = 0; t < kShakeSeconds; t += engine().time().unscaledDeltaTime()) {
        const float fade = 1 - t / kShakeSeconds;
        // Three full swings that die away: the first peak is about 20 pixels, at 0.033 s.
        Card->setLocalPosition({kShakePixels * fade * std::sin(6 * kPi * t / kShakeSeconds), 0});
        co_await eng::NextFrame();
    }
    Card->setLocalPosition({0, 0});
}
