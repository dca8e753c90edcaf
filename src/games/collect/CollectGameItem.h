// One flying object of the collect game: its kind, its touch sound, and once collected its
// flight to the collection point; a wrong touch bursts it.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace eng {
class AudioClip;
class AudioSource;
} // namespace eng

class CollectGameItem : public eng::Component {
public:
    /// World units per second on the way to the collection point.
    static constexpr float kFollowSpeed = 10;
    /// A burst object stays this long out of sight, so its sound can finish.
    static constexpr float kBurstSeconds = 2;
    /// Where a burst object waits, far out of sight (world units).
    static constexpr eng::Vec2 kOutOfSight{-300, -300};

    /// The kind's Id, set at launch.
    int ObjectId = 0;
    /// Where to fly once collected.
    eng::Ref<eng::GameObject> FollowObj;
    /// True once collected.
    bool IsTouched = false;
    eng::AudioClip* TouchAudioClip = nullptr;
    /// The object's own audio source, taken on its first frame.
    eng::AudioSource* audioSource = nullptr;
    /// The burst effect, set at launch.
    eng::Template effect;

    /// Plays TouchAudioClip on the object's own source.
    void PlaySound();
    /// Shows the burst where the object is, moves the object out of sight and removes it
    /// kBurstSeconds later.
    void Explode();

    void start() override;
    /// While collected: a green halo, and straight on toward FollowObj, never past it,
    /// shrinking a little.
    void update() override;

private:
    bool arrived_ = false;
    bool glowing_ = false;
};
