/*
 * Plays one main voice and any number of one-shots through the audio system. When the device is
 * closed, a voice is timed by the unscaled clock instead, so isPlaying answers as if it were
 * heard. update starts the pending awake play, drops finished one-shots and passes volume changes
 * on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace eng {

AudioSource::Voice AudioSource::begin(AudioClip* c, float scale, bool looping, bool oneShot) {
    Voice v;
    if (!c || !c->valid()) return v;
    AudioSystem& audio = engine().audio();
    v.scale = scale;
    v.started = true;
    v.id = audio.startVoice(c, outputGroup, volume * scale, looping, oneShot);
    if (!audio.deviceOpen())
        v.silentUntil = looping ? std::numeric_limits<double>::infinity()
                                : engine().time().unscaledTime() + static_cast<double>(c->duration());
    appliedVolume_ = volume;
    playedOnce_ = true;
    return v;
}

bool AudioSource::sounding(const Voice& v) const {
    if (!v.started) return false;
    if (v.id) return engine().audio().voicePlaying(v.id);
    return engine().time().unscaledTime() < v.silentUntil;
}

void AudioSource::end(Voice& v) {
    if (v.id) engine().audio().stopVoice(v.id);
    // The reset voice counts as not started, so ending it again does nothing.
    v = Voice{};
}

void AudioSource::play() {
    // Playing by hand takes the place of the awake play, which would otherwise restart the clip at
    // the next update.
    awakePlayPending_ = false;
    end(main_);
    main_ = begin(clip, 1, loop, false);
}

void AudioSource::stop() {
    awakePlayPending_ = false;
    end(main_);
    for (Voice& v : oneShots_) end(v);
    oneShots_.clear();
}

void AudioSource::playOneShot(AudioClip* oneShot, float volumeScale) {
    Voice v = begin(oneShot, volumeScale, false, true);
    if (v.started) oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const { return sounding(main_); }

void AudioSource::start() {
    // A one-shot played before start also sets playedOnce_ and so cancels the awake play.
    if (playOnAwake && !playedOnce_) awakePlayPending_ = true;
}

void AudioSource::update() {
    if (awakePlayPending_) play();
    // A loop that began before the device opened starts sounding once it is there.
    if (main_.started && !main_.id && loop && main_.silentUntil > engine().time().unscaledTime() &&
        engine().audio().deviceOpen())
        play();
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) { return !sounding(v); }),
                    oneShots_.end());
    if (volume != appliedVolume_) {
        appliedVolume_ = volume;
        AudioSystem& audio = engine().audio();
        // Each voice keeps its own scale: at volume 0.8, a one-shot of scale 0.5 gets 0.4.
        if (main_.id) audio.setVoiceVolume(main_.id, volume * main_.scale);
        for (const Voice& v : oneShots_)
            if (v.id) audio.setVoiceVolume(v.id, volume * v.scale);
    }
}

void AudioSource::onDestroy() { stop(); }

} // namespace eng
