// The audio device (opened only when asked; silent without one), the clip cache, the mixer and
// the voices sources start, plus a record of every play for tests and the automation driver.
#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace eng {

/// One play as the game asked for it, recorded even when no device is open.
struct AudioPlay {
    std::string clip;  // the clip's resource path
    std::string group; // the output group's name, empty when none
    bool oneShot = false;
};

class AudioSystem {
public:
    /// Channels for effects: enough for quick taps overlapping.
    static constexpr int kChannels = 32;
    // Enough for a test to read back a run's plays; a long session keeps no more than this.
    static constexpr std::size_t kPlayLogSize = 500;

    /// With `openDevice` it tries to open the audio device; when that fails it logs one line
    /// and everything plays silently.
    explicit AudioSystem(bool openDevice);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool deviceOpen() const { return open_; }
    /// Opens the device now (the game does it after its first frame, so probing a machine
    /// without sound never delays the first picture). Later calls do nothing.
    void openDevice();
    /// The clip for a resource path ("Sounds/click"), loaded once and kept; never null, but a
    /// missing file gives a null clip (see AudioClip::valid) and logs once.
    AudioClip* load(const std::string& resourcePath);
    AudioMixer& mixer() { return mixer_; }

    /// Once per frame: forgets voices that have ended.
    void update();

    /// The most recent plays, oldest first (up to kPlayLogSize).
    const std::deque<AudioPlay>& playLog() const { return playLog_; }
    void clearPlayLog() { playLog_.clear(); }

    // Voices, for AudioSource. A voice is one play of a clip on the device.
    /// Records the play and, with a device, starts it: a looping clip sent to the music group
    /// streams (unless another stream plays), everything else takes a channel. Returns the voice id, or 0 when nothing
    /// started on a device (null clip, no device, no free channel, undecodable file).
    int startVoice(AudioClip* clip, MixerGroup* group, float volume, bool loop, bool oneShot);
    bool voicePlaying(int id) const;
    void stopVoice(int id);
    /// Source volume 0..1 (the group's volume is applied on top).
    void setVoiceVolume(int id, float volume);
    /// What the device plays a voice at, 0..128 (MIX_MAX_VOLUME), or -1 when it is not playing.
    int deviceVolume(int id) const;

private:
    struct Voice {
        int channel = -1; // -1: the music stream
        float volume = 1;
        MixerGroup* group = nullptr;
    };

    int mixVolume(const Voice& v) const;
    void apply(const Voice& v) const;
    void applyVolumes();
    bool decode(AudioClip& clip, bool stream);

    bool open_ = false;
    bool tried_ = false;
    AudioMixer mixer_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::map<int, Voice> voices_;
    std::vector<int> channelOwner_; // voice id per channel, 0 when free
    int musicOwner_ = 0;
    int nextId_ = 1;
    std::deque<AudioPlay> playLog_;
};

} // namespace eng
