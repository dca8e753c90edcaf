// A component that plays clips through a mixer group: play/stop of its own clip, overlapping one-shots.
#pragma once
#include <vector>

#include "engine/Component.h"

namespace eng {

class AudioClip;
class MixerGroup;

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    /// Applies when play() starts the clip.
    bool loop = false;
    /// Plays `clip` on the component's first frame (after every first-frame hook of that frame,
    /// so others may still set the group or loop), unless something played it already.
    bool playOnAwake = true;
    /// 0..1; changes apply to what is playing from the next frame.
    float volume = 1;
    /// Where the sound goes (nullptr: straight to the output, no group volume).
    MixerGroup* outputGroup = nullptr;

    /// Plays `clip` from the start, ending its previous play (one-shots go on).
    void play();
    /// Ends the clip and every one-shot of this source.
    void stop();
    /// Plays `oneShot` once over whatever already plays; `volumeScale` multiplies `volume`.
    void playOneShot(AudioClip* oneShot, float volumeScale = 1);
    /// Whether the clip started by play() still sounds (one-shots do not count). Without a
    /// device a play lasts the clip's length in unscaled time.
    bool isPlaying() const;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct Voice {
        int id = 0;                // a device voice, 0 when none
        double silentUntil = -1;   // without a device: unscaled time the play ends
        float scale = 1;
        bool started = false;
    };
    Voice begin(AudioClip* c, float scale, bool looping, bool oneShot);
    bool sounding(const Voice& v) const;
    void end(Voice& v);

    Voice main_;
    std::vector<Voice> oneShots_;
    float appliedVolume_ = 1;
    bool awakePlayPending_ = false;
    bool playedOnce_ = false;
};

} // namespace eng
