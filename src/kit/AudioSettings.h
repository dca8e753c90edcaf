// The click sound and the mixer with its two groups: a scene gives its own, and from then on
// every scene uses them.
#pragma once

namespace eng {
class AudioClip;
class AudioMixer;
class MixerGroup;
} // namespace eng

class AudioSettings {
public:
    eng::AudioClip* _ButtonClickSoundEffect = nullptr;
    eng::AudioMixer* _AudioMixer = nullptr;
    eng::MixerGroup* _Music = nullptr;
    eng::MixerGroup* _Effect = nullptr;

    /// Unset until the first scene has shared its own.
    inline static eng::AudioClip* ButtonClickSoundEffect = nullptr;
    inline static eng::AudioMixer* AudioMixer = nullptr;
    inline static eng::MixerGroup* Music = nullptr;
    inline static eng::MixerGroup* Effect = nullptr;

    /// Makes this scene's clip, mixer and groups the ones every scene uses.
    void Share() {
        ButtonClickSoundEffect = _ButtonClickSoundEffect;
        Music = _Music;
        Effect = _Effect;
        AudioMixer = _AudioMixer;
    }
};
