// The particles of one-shot bursts: how they are emitted, move, shrink and fade, and how they
// are drawn. Shared by world effects (ParticleSystem) and canvas effects (UIParticles).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Renderer;

struct FloatRange {
    float min = 0;
    float max = 0;
    /// A value from min to max (both possible), drawn through eng::Random.
    float draw() const;
};

/// What a burst looks like. Lengths are in units (world units; canvas effects map them to
/// pixels), y up, relative to the emitter.
struct ParticleSettings {
    enum class Shape { Circle, Square };

    int count = 20;
    /// Direction of travel, degrees counter-clockwise from +x.
    FloatRange angle{0, 360};
    /// Units per second.
    FloatRange speed{1, 3};
    /// Seconds.
    FloatRange lifetime{0.6f, 1.0f};
    /// Particles start this far out along their direction (0: all at the emitter).
    float spawnRadius = 0;
    /// Units per second squared.
    Vec2 gravity{0, 0};
    /// Share of the speed lost per second (0 keeps it).
    float drag = 0;
    /// Diameter at birth, units.
    FloatRange startSize{0.15f, 0.25f};
    /// Diameter at death as a multiple of the diameter at birth.
    float endSizeScale = 0;
    /// Each particle takes one of these at random (white when empty).
    std::vector<Color> colors{Color{255, 255, 255, 255}};
    /// Colour at death (the particle's own colour when unset).
    std::optional<Color> endColor;
    /// Opacity at death as a multiple of the opacity at birth (0 fades out).
    float endAlpha = 0;
    Shape shape = Shape::Circle;
    /// Resource path of a picture drawn in place of the shape ("Sprites/sparkle").
    std::string sprite;
    /// Turning speed, degrees per second (squares flutter, pictures turn).
    FloatRange spin{0, 0};

    /// Golden twinkles flying out all round.
    static ParticleSettings sparkles();
    /// Bright paper bits thrown up that flutter down.
    static ParticleSettings confetti();
    /// A few big soft white clouds that swell and fade.
    static ParticleSettings softPuff();
};

class ParticleBurst {
public:
    struct Particle {
        Vec2 position; // units from the emitter, y up
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    /// Adds `settings.count` new particles at the emitter.
    void emit(const ParticleSettings& settings);
    /// Moves every particle on by `dt` seconds and removes those whose lifetime is over.
    void step(float dt, const ParticleSettings& settings);
    /// Draws around `origin` (canvas pixels) at `pixelsPerUnit`, times the opacity `alpha`
    /// and the colour `tint`.
    void draw(Renderer& renderer, const ParticleSettings& settings, Vec2 origin, float pixelsPerUnit, float alpha,
              Color tint = Color{}) const;

    /// Some particle is still living.
    bool isAlive() const { return !particles_.empty(); }
    /// Has emitted and every particle has died since.
    bool isDone() const { return emitted_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    void clear() { particles_.clear(); }

private:
    std::vector<Particle> particles_;
    bool emitted_ = false;
};

} // namespace eng
