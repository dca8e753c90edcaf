// A burst effect inside a canvas (stars on a result screen, confetti over a panel), drawn
// from the centre of its widget's rect in the canvas's drawing order.
#pragma once
#include "engine/ui/Graphic.h"
#include "engine/world/ParticleBurst.h"

namespace eng {

class UIParticles : public Graphic {
public:
    ParticleSettings settings;
    /// Canvas pixels per settings unit (100 matches the default camera, so world presets
    /// look the same size on the canvas).
    float pixelsPerUnit = 100;
    bool playOnStart = true;
    /// Destroys the object once a burst has played and all its particles have died.
    bool destroyWhenDone = false;
    /// Moves on with unscaled frame time: result screens celebrate while the game stands still.
    bool unscaledTime = false;

    UIParticles() { raycastTarget = false; }
    explicit UIParticles(ParticleSettings s) : UIParticles() { settings = std::move(s); }

    void play() { burst_.emit(settings); }
    bool isAlive() const { return burst_.isAlive(); }
    /// The living particles; positions in units from the rect's centre, y up.
    const std::vector<ParticleBurst::Particle>& particles() const { return burst_.particles(); }

    void start() override;
    void update() override;
    /// `color` tints every particle (an animator can fade the whole effect through it).
    void draw(Renderer& renderer, const Rect& rect, float alpha) override;

private:
    ParticleBurst burst_;
};

} // namespace eng
