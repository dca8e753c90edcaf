// A sound of the collect game and whether it is the right-touch or the wrong-touch sound.
#pragma once
#include "model/EnumAnwersStatus.h"

namespace eng {
class AudioClip;
}

struct CollectGameSound {
    eng::AudioClip* clip = nullptr;
    EnumAnwersStatus AnwersStatus = EnumAnwersStatus::CORRECT;
};
