// A burst effect standing in the world (sparkles, confetti, puffs), drawn through the main camera.
#pragma once
#include <utility>

#include "engine/world/ParticleBurst.h"
#include "engine/world/WorldDrawable.h"

namespace eng {

class ParticleSystem : public WorldDrawable {
public:
    ParticleSettings settings;
    int sortingOrder = 10;
    /// Emits one burst on the first frame.
    bool playOnStart = true;
    /// Destroys the object once a burst has played and all its particles have died.
    bool destroyWhenDone = false;
    /// Moves on with unscaled frame time (keeps going at time scale 0).
    bool unscaledTime = false;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

    /// Emits a burst now; earlier particles keep flying.
    void play() { burst_.emit(settings); }
    bool isAlive() const { return burst_.isAlive(); }
    /// The living particles; positions in world units from the object, y up.
    const std::vector<ParticleBurst::Particle>& particles() const { return burst_.particles(); }

    void start() override;
    void update() override;
    int drawOrder() const override { return sortingOrder; }
    void drawWorld(Renderer& renderer, const Camera& camera) override;

private:
    ParticleBurst burst_;
};

} // namespace eng
