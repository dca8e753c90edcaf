// Plays one clip of its list, picked at random, on its object's audio source.
#pragma once
#include <vector>

#include "engine/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
} // namespace eng

class MusicController : public eng::Component {
public:
    std::vector<eng::AudioClip*> audioClip;
    eng::AudioSource* audioSource = nullptr;

    void start() override;
};
