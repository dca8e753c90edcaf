// Makes the speaker button breathe while the question is being said, so a child sees where
// the voice comes from and where to tap to hear it again.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace eng {
class AudioSource;
}

class ListenPulse : public eng::Component {
public:
    /// The source whose playing makes this object pulse (scene).
    eng::Ref<eng::AudioSource> source;

    void update() override;

private:
    float phase_ = 0;
    float amount_ = 0;
};
