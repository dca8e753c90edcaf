/*
 * Plays a ParticleBurst from the centre of a widget, stepping it in update() and drawing it with
 * the widget's opacity and colour.
 */
#include "engine/world/UIParticles.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UIParticles::start() {
    if (playOnStart) play();
}

void UIParticles::update() {
    const Time& t = engine().time();
    burst_.step(unscaledTime ? t.unscaledDeltaTime() : t.deltaTime(), settings);
    if (destroyWhenDone && burst_.isDone()) engine().destroy(gameObject());
}

void UIParticles::draw(Renderer& renderer, const Rect& rect, float alpha) {
    // Scaled with the widget, like its text and pictures.
    const RectTransform* rt = getComponent<RectTransform>();
    // At 100 pixels per unit, a canvas scale of 0.5 gives 50; without a RectTransform the scale is
    // 1.
    const float ppu = pixelsPerUnit * (rt ? rt->canvasScale() : 1.0f);
    burst_.draw(renderer, settings, rect.center(), ppu, alpha, color);
}

} // namespace eng
