// One number button of the listening game: the number, how it is written and its spoken clip.
#pragma once
#include <string>

namespace eng {
class AudioClip;
}

struct EnglishNumberModel {
    /// The spoken number; a null clip (see AudioClip::valid) when its file is missing or broken.
    eng::AudioClip* Sound = nullptr;
    /// The number in decimal digits.
    std::string Description;
    int Number = 0;
};
