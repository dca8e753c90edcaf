// Hearts shown and popped away as lives come and go.
#include "games/collect/HeartRow.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Image.h"

// Keeps a row of heart objects in step with a number of lives. Show() restores the first hearts at
// once and starts PopAway() only for those full_ recorded as full in the previous call, so
// repeating a number does not restart an animation.
void HeartRow::Show(int lives) {
    full_.resize(Hearts.size(), true);
    shown_ = 0;
    for (std::size_t i = 0; i < Hearts.size(); ++i) {
        eng::GameObject* heart = Hearts[i].get();
        if (!heart) continue;
        const bool full = static_cast<int>(i) < lives;
        if (full) {
            heart->setActive(true);
            heart->setLocalScale({1, 1});
            ++shown_;
        } else if (full_[i]) {
            startRoutine(PopAway(Hearts[i]));
        }
        full_[i] = full;
    }
}

eng::Routine HeartRow::PopAway(eng::Ref<eng::GameObject> heart) {
    // It swells, then shrinks to nothing: the child sees which life went.
    float t = 0;
    while (t < kPopSeconds) {
        co_await eng::NextFrame();
        t += engine().time().unscaledDeltaTime();
        eng::GameObject* h = heart.get();
        // The heart may be destroyed during the wait, so it is looked up again each frame.
        if (!h) co_return;
        const float k = std::min(1.0f, t / kPopSeconds);
        // Both halves meet at 1.5 when k = 0.35; at k = 0.675 the scale is 0.75, and at 1 it is 0.
        const float scale = k < 0.35f ? 1 + 0.5f * k / 0.35f : 1.5f * (1 - k) / 0.65f;
        h->setLocalScale({scale, scale});
        if (auto* img = h->getComponent<eng::Image>())
            img->color = img->color.withAlpha(static_cast<std::uint8_t>(255 * (1 - k * k)));
    }
    if (eng::GameObject* h = heart.get()) {
        h->setActive(false);
        h->setLocalScale({1, 1});
        if (auto* img = h->getComponent<eng::Image>()) img->color = img->color.withAlpha(255);
    }
}
