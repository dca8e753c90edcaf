/*
 * Dresses a scene with one randomly chosen set of pictures when it starts. Each target is
 * optional: one that is not linked is skipped and the others still get their sprites.
 */
#include "kit/BackGroundController.h"

#include "engine/LinkCheck.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

void BackGroundController::start() {
    eng::LinkCheck(*this)
        .need("backGrounds", backGrounds)
        .need("Bg1", Bg1)
        .need("Bg2", Bg2)
        .need("Bg3", Bg3)
        .need("Bg4", Bg4);
    // With no sets there is no valid index to draw, so the targets keep their sprites.
    if (backGrounds.empty()) return;
    const BackGround& set = backGrounds[static_cast<size_t>(eng::Random::range(0, static_cast<int>(backGrounds.size())))];
    if (Bg1) Bg1->sprite = set.Bg1;
    if (Bg2) Bg2->sprite = set.Bg2;
    if (Bg3) Bg3->sprite = set.Bg3;
    if (Bg4) Bg4->sprite = set.Bg4;
}
