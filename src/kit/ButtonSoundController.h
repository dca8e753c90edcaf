// Plays the shared click sound as a one-shot the moment a finger goes down on its button.
#pragma once
#include "engine/Component.h"

namespace eng {
class AudioSource;
}

class ButtonSoundController : public eng::Component {
public:
    eng::AudioSource* audioSource() const;

    void awake() override;
    void start() override;
};
