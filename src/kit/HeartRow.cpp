// The hearts row: building it, and hearts going and coming back.
#include "kit/HeartRow.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace {
// The low alpha keeps the empty heart faint.
constexpr eng::Color kEmpty{120, 115, 130, 75};
// The share of the pop spent swelling; the rest shrinks and fades.
constexpr float kSwellShare = 0.35f;
} // namespace

HeartRow& HeartRow::build(eng::GameObject& parent, const HeartRowDef& def) {
    HeartRow& row = parent.addComponent<HeartRow>();
    for (int i = 0; i < def.count; ++i) {
        // Each heart sits 1.3 sizes after the last: at size 90 the offsets grow by 117 pixels.
        const eng::Placement at{.anchor = def.anchor,
                                .size = {def.size, def.size},
                                .offset = {def.offset.x + def.size * kSpacing * static_cast<float>(i), def.offset.y}};
        eng::UiFactory::picture(parent, "HeartEmpty" + std::to_string(i), "Sprites/heart", at,
                                {.tint = kEmpty, .raycastTarget = false});
        eng::Image& full =
            eng::UiFactory::picture(parent, "Heart" + std::to_string(i), "Sprites/heart", at, {.raycastTarget = false});
        row.Hearts.emplace_back(&full.gameObject());
    }
    // Hearts was still empty when the component was added, so the flags and count are set again
    // now.
    row.fillAll();
    return row;
}

// Covers a row whose hearts are already listed when it wakes.
void HeartRow::awake() { fillAll(); }

void HeartRow::fillAll() {
    full_.assign(Hearts.size(), true);
    shown_ = static_cast<int>(Hearts.size());
}

void HeartRow::Show(int left) {
    // Hearts added to the list since the last call count as full until judged below.
    full_.resize(Hearts.size(), true);
    left = std::clamp(left, 0, static_cast<int>(Hearts.size()));
    for (int i = 0; i < static_cast<int>(Hearts.size()); ++i) {
        const bool full = i < left;
        // Only a heart that was full starts to pop, so repeating the same number does not restart
        // the animation.
        if (full_[static_cast<std::size_t>(i)] && !full) startRoutine(PopAway(i));
        full_[static_cast<std::size_t>(i)] = full;
        eng::GameObject* heart = Hearts[static_cast<std::size_t>(i)].get();
        if (full && heart) {
            heart->setActive(true);
            // Undoes whatever scale and fade an interrupted pop had reached.
            heart->setLocalScale({1, 1});
            if (auto* img = heart->getComponent<eng::Image>()) img->color = img->color.withAlpha(255);
        }
    }
    shown_ = left;
}

eng::Routine HeartRow::PopAway(int index) {
    eng::Ref<eng::GameObject> heart = Hearts[static_cast<std::size_t>(index)];
    // Reads the flag afresh each time, so a heart returned during the pop is noticed on the next
    // frame.
    auto given = [this, index] { return full_[static_cast<std::size_t>(index)]; };
    float t = 0;
    while (t < kPopSeconds) {
        co_await eng::NextFrame();
        // Given back meanwhile: Show has put it right.
        if (!heart || given()) co_return;
        t += engine().time().unscaledDeltaTime();
        const float k = std::min(1.0f, t / kPopSeconds);
        // Grows from 1 to 1.3 over the first 35% of the time, then shrinks evenly to 0. Both
        // formulas give 1.3 at k = 0.35, so there is no jump.
        const float scale = k < kSwellShare ? 1 + kPopGrowth * k / kSwellShare : (1 + kPopGrowth) * (1 - k) / (1 - kSwellShare);
        heart->setLocalScale({scale, scale});
        // Squaring k makes the fade slow at first: halfway through, alpha is still 191.
        if (auto* img = heart->getComponent<eng::Image>())
            img->color = img->color.withAlpha(static_cast<std::uint8_t>(255 * (1 - k * k)));
    }
    if (!heart || given()) co_return;
    // Hidden first, then put back to normal size and opacity, so the heart is ready to be shown
    // again.
    heart->setActive(false);
    heart->setLocalScale({1, 1});
    if (auto* img = heart->getComponent<eng::Image>()) img->color = img->color.withAlpha(255);
}
