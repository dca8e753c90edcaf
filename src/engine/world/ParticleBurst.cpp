/*
 * Simulates bursts as a list of particles in units relative to the emitter. emit() rolls the
 * traits of each particle once, step() ages and moves them and drops the dead, and draw() works
 * out size, colour and opacity from age without changing the list. The settings are not kept here
 * but passed to each call, so changing them also affects particles already in flight.
 */
#include "engine/world/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Multiplies two bytes as fractions of 255, rounded: 255 leaves the other value unchanged, and 128
// by 128 gives 64.
std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

Color tinted(Color c, Color tint) { return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)}; }

} // namespace

// Sorting the ends lets a range written high to low work too.
float FloatRange::draw() const { return Random::range(std::min(min, max), std::max(min, max)); }

// The angle keeps its full-circle default, and endAlpha stays 0, so the sparkles fade out
// completely.
ParticleSettings ParticleSettings::sparkles() {
    ParticleSettings s;
    s.count = 24;
    s.speed = {1.5f, 4.0f};
    s.lifetime = {0.5f, 0.9f};
    s.gravity = {0, -2};
    s.drag = 1.5f;
    s.startSize = {0.2f, 0.4f};
    s.endSizeScale = 0.2f;
    s.colors = {Color::hex(0xFFD54F), Color::hex(0xFFF59D), Color::hex(0xFFFFFF), Color::hex(0xFFB74D)};
    s.sprite = "Sprites/sparkle";
    s.spin = {-180, 180};
    return s;
}

ParticleSettings ParticleSettings::confetti() {
    ParticleSettings s;
    s.count = 40;
    // A fan of 40 degrees to either side of straight up, which is 90.
    s.angle = {50, 130};
    s.speed = {4, 8};
    s.lifetime = {1.2f, 2.0f};
    s.gravity = {0, -9};
    s.drag = 1.2f;
    s.startSize = {0.15f, 0.25f};
    s.endSizeScale = 1;
    s.colors = {Color::hex(0xEF5350), Color::hex(0xFFCA28), Color::hex(0x66BB6A), Color::hex(0x42A5F5),
                Color::hex(0xAB47BC), Color::hex(0xFF8A65)};
    s.endAlpha = 0.3f;
    s.shape = Shape::Square;
    s.spin = {-720, 720};
    return s;
}

ParticleSettings ParticleSettings::softPuff() {
    ParticleSettings s;
    s.count = 10;
    s.speed = {0.3f, 1.0f};
    s.lifetime = {0.6f, 1.0f};
    s.spawnRadius = 0.2f;
    s.drag = 2;
    s.startSize = {0.4f, 0.7f};
    s.endSizeScale = 1.8f;
    s.colors = {Color{255, 255, 255, 210}, Color{240, 246, 255, 210}};
    return s;
}

// Appends to the living particles. A count of 0 adds none but still marks the burst as emitted, so
// isDone() can be true at once.
void ParticleBurst::emit(const ParticleSettings& s) {
    emitted_ = true;
    const int colours = static_cast<int>(s.colors.size());
    for (int i = 0; i < s.count; ++i) {
        // Draws in a fixed order, so a seed gives the same burst every time.
        Particle p;
        const float a = s.angle.draw() * kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        p.velocity = dir * s.speed.draw();
        // The floor keeps age / lifetime in draw() from dividing by zero.
        p.lifetime = std::max(1e-3f, s.lifetime.draw());
        p.size = std::max(0.0f, s.startSize.draw());
        p.color = colours > 0 ? s.colors[static_cast<size_t>(Random::range(0, colours))] : Color{};
        p.spin = s.spin.draw();
        p.rotation = Random::range(0.0f, 360.0f);
        // Reusing dir starts the particle on its own line of travel. A zero radius skips this
        // random draw, which shifts the sequence for the particles after it.
        if (s.spawnRadius > 0) p.position = dir * Random::range(0.0f, s.spawnRadius);
        particles_.push_back(p);
    }
}

void ParticleBurst::step(float dt, const ParticleSettings& s) {
    if (dt <= 0) return;
    // Floored at 0 so a long frame stops a particle instead of reversing it: drag 2 keeps 0.8 at
    // 0.1 s, but 0.6 s would give -0.2.
    const float keep = std::max(0.0f, 1.0f - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes first, so the move below already uses this frame's gravity and drag.
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

void ParticleBurst::draw(Renderer& r, const ParticleSettings& s, Vec2 origin, float ppu, float alpha,
                         Color tint) const {
    const Renderer::Picture* picture = s.sprite.empty() ? nullptr : &r.picture(s.sprite);
    if (picture && !picture->texture) picture = nullptr; // missing picture (logged): draw the shape
    for (const Particle& p : particles_) {
        const float u = clamp01(p.age / p.lifetime);
        // The end colour borrows the particle's own opacity, so this blend shifts only the hue;
        // endAlpha does the fading on the next line.
        Color c = s.endColor ? Color::lerp(p.color, s.endColor->withAlpha(p.color.a), u) : p.color;
        c.a = static_cast<std::uint8_t>(std::lround(c.a * lerpf(1.0f, s.endAlpha, u) * clamp01(alpha)));
        c = tinted(c, tint);
        if (c.a == 0) continue;
        const float size = p.size * lerpf(1.0f, s.endSizeScale, u) * ppu;
        if (size < 0.5f) continue;
        // Particle y points up and canvas y down, hence the minus.
        const Vec2 at{origin.x + p.position.x * ppu, origin.y - p.position.y * ppu};
        if (picture) {
            r.drawPicture(*picture, {at.x - size * 0.5f, at.y - size * 0.5f, size, size}, c, -p.rotation);
        } else if (s.shape == ParticleSettings::Shape::Square) {
            // Paper turning in the air: its visible width swings with the turn.
            const float w = std::max(1.0f, size * std::fabs(std::cos(p.rotation * kDegToRad)));
            // Only the width swings: size 20 turned by 60 degrees is 10 wide and 12 high.
            r.fillRect({at.x - w * 0.5f, at.y - size * 0.3f, w, size * 0.6f}, c);
        } else {
            r.fillCircle(at, size * 0.5f, c);
        }
    }
}

} // namespace eng
