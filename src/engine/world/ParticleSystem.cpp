/*
 * Plays a ParticleBurst at a world object: update() steps it on the chosen clock, and drawWorld()
 * places it through the camera.
 */
#include "engine/world/ParticleSystem.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/world/Camera.h"

namespace eng {

void ParticleSystem::start() {
    if (playOnStart) play();
}

void ParticleSystem::update() {
    const Time& t = engine().time();
    burst_.step(unscaledTime ? t.unscaledDeltaTime() : t.deltaTime(), settings);
    // isDone() needs an earlier emit, so an effect still waiting for play() is not destroyed.
    if (destroyWhenDone && burst_.isDone()) engine().destroy(gameObject());
}

void ParticleSystem::drawWorld(Renderer& renderer, const Camera& camera) {
    // Particles travel with the emitter and grow with its scale.
    const float ppu = camera.pixelsPerUnit() * std::fabs(gameObject().lossyScale().x);
    burst_.draw(renderer, settings, camera.worldToCanvas(gameObject().position()), ppu, 1.0f);
}

} // namespace eng
