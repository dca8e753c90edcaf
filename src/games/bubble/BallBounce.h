// One bubble of the bubble game: what it carries, its speed limits, its bounces off the screen
// edges and its burst.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "model/EnumObjectType.h"
#include "model/EnumOperationType.h"

namespace eng {
class Rigidbody2D;
}

class BallBounce : public eng::Component {
public:
    /// Slowest speed a moving bubble keeps, world units per second.
    static constexpr float kSlowest = 2;
    /// The bounce off an edge that bursts the bubble.
    static constexpr int kBurstingBounce = 4;

    /// What the bubble carries (code).
    EnumOperationType OperationType = EnumOperationType::None;
    EnumObjectType ObjectType = EnumObjectType::Number;
    /// Bounces off edges so far; bubbles touching bubbles do not count.
    int BounceCount = 0;
    /// The digit of a number bubble, 0 to 9 (code).
    int Number = 0;
    /// Least speed after a bounce, world units per second.
    float minVelocity = 10;
    /// The velocity at the last frame, world units per second.
    eng::Vec2 lastFrameVelocity{};
    /// The bubble's body, found on its first frame.
    eng::Rigidbody2D* rb = nullptr;
    /// Greatest speed, world units per second.
    float speed = 4;
    /// The burst effect, made where the bubble bursts.
    eng::Template Explode;
    /// The colour of the bubble, given to the burst's droplets.
    eng::Color Tint{255, 255, 255, 255};
    /// Loudness of the pop when the bubble bursts by itself (a touched one pops at full volume).
    float ownBurstVolume = 0.35f;

    /// Sends the bubble off along its last velocity reflected about `collisionNormal` (unit
    /// length), at least minVelocity fast. An exactly zero component of the new direction is
    /// replaced by a random one from -0.5 to 0.5.
    void Bounce(eng::Vec2 collisionNormal);
    /// Shows the burst where the bubble is and destroys it; only the first call counts.
    /// `volume` scales the pop's sound.
    void Explodebubble(float volume = 1);

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter(const eng::Collision2D& collision) override;

private:
    bool burst_ = false;
};
