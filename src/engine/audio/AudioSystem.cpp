/*
 * Starts, tracks and stops sounds on SDL_mixer, handing out integer voice ids. startVoice logs the
 * play, decodes the clip on first use and records the voice; later calls look it up by id and
 * check that it still owns its channel or the music stream. Volume changes, whether for one voice
 * or through the mixer's callback, reach SDL through apply. Ended voices stay in the map until
 * update() or a new voice on the same channel or stream removes them.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Math.h"

namespace eng {

AudioSystem::AudioSystem(bool openDevice) {
    mixer_.setOnChange([this] { applyVolumes(); });
    if (openDevice) this->openDevice();
}

void AudioSystem::openDevice() {
    // tried_ outlives a failure, so one object attempts the device once and later calls return
    // here.
    if (open_ || tried_) return;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("No audio device (") + SDL_GetError() + "); sounds are silent");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info(std::string("No audio device (") + Mix_GetError() + "); sounds are silent");
        // Not quit here: closing some drivers (ALSA's device watch) blocks for about 100 ms,
        // which a frame would wait for; SDL_Quit closes it when the game ends.
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
    open_ = true;
}

AudioSystem::~AudioSystem() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    clips_.clear(); // frees decoded samples and streams while the device is still open
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The map owns the clips and drops none before the destructor, so returned pointers stay valid
// until then.
AudioClip* AudioSystem::load(const std::string& resourcePath) {
    auto it = clips_.find(resourcePath);
    if (it == clips_.end()) it = clips_.emplace(resourcePath, AudioClip::load(resourcePath)).first;
    return it->second.get();
}

// Samples and stream are decoded separately on first need, so one clip can hold both. A failure in
// either form blocks later attempts at both, but a form already loaded still plays.
bool AudioSystem::decode(AudioClip& clip, bool stream) {
    if (stream && !clip.music_ && !clip.decodeFailed_) clip.music_ = Mix_LoadMUS(clip.file().c_str());
    if (!stream && !clip.chunk_ && !clip.decodeFailed_) clip.chunk_ = Mix_LoadWAV(clip.file().c_str());
    bool ok = stream ? clip.music_ != nullptr : clip.chunk_ != nullptr;
    if (!ok && !clip.decodeFailed_) {
        clip.decodeFailed_ = true; // log once per clip, not once per play
        Log::error("Cannot decode sound file " + clip.file() + ": " + Mix_GetError());
    }
    return ok;
}

int AudioSystem::startVoice(AudioClip* clip, MixerGroup* group, float volume, bool loop, bool oneShot) {
    if (!clip || !clip->valid()) return 0;
    // Logged before the device check, so silent runs record plays too; null or invalid clips have
    // already returned.
    playLog_.push_back({clip->name(), group ? group->name() : std::string(), oneShot});
    if (playLog_.size() > kPlayLogSize) playLog_.pop_front();
    if (!open_) return 0;

    // Channel -1 makes apply() address the music stream until a channel is chosen below.
    Voice v{-1, volume, group};
    // One stream at a time: a second looping music voice takes a channel, so neither restarts.
    const bool stream = loop && group == &mixer_.music() && !voicePlaying(musicOwner_);
    if (!decode(*clip, stream)) return 0;
    if (stream) {
        apply(v); // volume first, so the start is never heard too loud
        if (Mix_PlayMusic(clip->music_, -1) != 0) return 0;
        voices_.erase(musicOwner_);
        musicOwner_ = nextId_++;
        voices_[musicOwner_] = v;
        return musicOwner_;
    }
    v.channel = Mix_GroupAvailable(-1);
    if (v.channel < 0 || v.channel >= static_cast<int>(channelOwner_.size())) return 0; // all busy: dropped
    apply(v);
    if (Mix_PlayChannel(v.channel, clip->chunk_, loop ? -1 : 0) < 0) return 0;
    // The channel was free, so a voice still listed as its owner has ended but has not been swept
    // by update() yet. Owner 0 matches no voice, since ids start at 1.
    voices_.erase(channelOwner_[v.channel]);
    const int id = nextId_++;
    channelOwner_[v.channel] = id;
    voices_[id] = v;
    return id;
}

bool AudioSystem::voicePlaying(int id) const {
    auto it = voices_.find(id);
    if (!open_ || it == voices_.end()) return false;
    const Voice& v = it->second;
    if (v.channel < 0) return musicOwner_ == id && Mix_PlayingMusic();
    return channelOwner_[v.channel] == id && Mix_Playing(v.channel);
}

void AudioSystem::stopVoice(int id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    const Voice& v = it->second;
    if (v.channel < 0) {
        if (musicOwner_ == id) {
            Mix_HaltMusic();
            musicOwner_ = 0;
        }
    } else if (channelOwner_[v.channel] == id) {
        Mix_HaltChannel(v.channel);
        channelOwner_[v.channel] = 0;
    }
    // Erased last, because v refers into this entry.
    voices_.erase(it);
}

void AudioSystem::setVoiceVolume(int id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (voicePlaying(id)) apply(it->second);
}

int AudioSystem::deviceVolume(int id) const {
    if (!voicePlaying(id)) return -1;
    const Voice& v = voices_.at(id);
    // An argument of -1 asks SDL_mixer for the volume without changing it.
    return v.channel < 0 ? Mix_VolumeMusic(-1) : Mix_Volume(v.channel, -1);
}

void AudioSystem::update() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (voicePlaying(it->first)) {
            ++it;
            continue;
        }
        const Voice& v = it->second;
        if (v.channel >= 0 && channelOwner_[v.channel] == it->first) channelOwner_[v.channel] = 0;
        if (v.channel < 0 && musicOwner_ == it->first) musicOwner_ = 0;
        it = voices_.erase(it);
    }
}

// Clamping the voice volume before the group gain keeps an excess from offsetting a quiet group:
// volume 2 with gain 0.5 gives 64, not 128.
int AudioSystem::mixVolume(const Voice& v) const {
    const float groupGain = v.group ? v.group->linearVolume() : 1.0f;
    return static_cast<int>(std::lround(clamp01(clamp01(v.volume) * groupGain) * MIX_MAX_VOLUME));
}

void AudioSystem::apply(const Voice& v) const {
    if (!open_) return;
    if (v.channel < 0)
        Mix_VolumeMusic(mixVolume(v));
    else
        Mix_Volume(v.channel, mixVolume(v));
}

void AudioSystem::applyVolumes() {
    for (auto& [id, v] : voices_)
        if (voicePlaying(id)) apply(v);
}

} // namespace eng
