// The hearts of the tries left.
#include "games/englishnumbers/TriesRow.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace {
// Greys hearts from the end of the row and starts a pop for those lost since the previous Show,
// judged by the count in shown_.
constexpr eng::Color kFull{255, 255, 255, 255};
constexpr eng::Color kLost{120, 120, 140, 80};
constexpr float kPopSeconds = 0.35f;
constexpr float kPopGrowth = 0.45f;
} // namespace

// Hearts must be filled before this runs, or the first loss pops nothing.
void TriesRow::awake() { shown_ = static_cast<int>(Hearts.size()); }

void TriesRow::Show(int left) {
    left = std::clamp(left, 0, static_cast<int>(Hearts.size()));
    for (int i = 0; i < static_cast<int>(Hearts.size()); ++i) {
        Hearts[i]->color = i < left ? kFull : kLost;
        // Going from 3 to 1 pops hearts 1 and 2; a rising count pops none.
        if (i >= left && i < shown_) startRoutine(Pop(&Hearts[i]->gameObject()));
    }
    shown_ = left;
}

eng::Routine TriesRow::Pop(eng::Ref<eng::GameObject> heart) {
    // Real time, so the pop finishes behind a result screen that stops the game.
    for (float t = 0; t < kPopSeconds && heart; t += engine().time().unscaledDeltaTime()) {
        const float s = 1 + kPopGrowth * std::sin(3.14159f * t / kPopSeconds);
        heart->setLocalScale({s, s});
        co_await eng::NextFrame();
    }
    if (heart) heart->setLocalScale({1, 1});
}
