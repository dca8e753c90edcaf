// The look of a weight block, by what its label shows.
#include "games/bigorsmall/WeightBlock.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LinkCheck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

bool WeightBlock::hidden() const { return Number && Number->text == "?"; }

void WeightBlock::start() {
    body_ = getComponent<eng::Image>();
    if (!eng::LinkCheck(*this).need("Number", Number).need("an Image on the block", body_).ok()) enabled = false;
}

void WeightBlock::update() {
    const WeightLook& look = hidden() ? Hidden : Shown;
    body_->color = look.top;
    body_->colorBottom = look.bottom;
    body_->gradient = true;
    Number->color = look.number;
    // Scaled time: the swell rests while the game is paused.
    const float t = static_cast<float>(engine().time().time());
    const float k = hidden() ? 1 + Swell * std::sin(2 * 3.14159265f * SwellsPerSecond * t) : 1;
    gameObject().setLocalScale({k, k});
}
