/*
 * Keeps every child's starting x and works out its place afresh from that each frame, so no
 * rounding drift builds up however far the camera travels.
 */
#include "games/yesno/ScrollingStrip.h"

#include <cmath>

void ScrollingStrip::start() {
    homes_.clear();
    for (auto& child : gameObject().children()) homes_.push_back(child->localPosition().x);
    lateUpdate();
}

void ScrollingStrip::lateUpdate() {
    if (!camera || span <= 0) return;
    const float cameraX = camera->position().x;
    gameObject().setPosition({cameraX, gameObject().position().y});
    const float shift = cameraX * depth;
    const auto& children = gameObject().children();
    for (std::size_t i = 0; i < children.size() && i < homes_.size(); ++i) {
        // Local x from -span/2 to span/2, the world moving left by `shift`.
        float x = std::fmod(homes_[i] - shift + span * 0.5f, span);
        // fmod keeps its dividend's sign: home 0, shift 15 and span 20 give -5, lifted here to 15,
        // so local x 5.
        if (x < 0) x += span;
        eng::GameObject& c = *children[i];
        c.setLocalPosition({x - span * 0.5f, c.localPosition().y});
    }
}
