// Plays its audio source's own clip as a one-shot when a finger goes down on its button.
#pragma once
#include "engine/Component.h"

namespace eng {
class AudioSource;
}

class ButtonController : public eng::Component {
public:
    eng::AudioSource* audioSource() const;
    void start() override;
};
