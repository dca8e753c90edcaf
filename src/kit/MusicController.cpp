/*
 * On start, picks one clip at random and plays it, or does nothing without a source or clips.
 */
#include "kit/MusicController.h"

#include "engine/Random.h"
#include "engine/audio/AudioSource.h"

void MusicController::start() {
    audioSource = getComponent<eng::AudioSource>();
    if (!audioSource || audioClip.empty()) return;
    // The list's size is the upper bound, which relies on range leaving it out: three clips need 0
    // to 2.
    audioSource->clip = audioClip[static_cast<size_t>(eng::Random::range(0, static_cast<int>(audioClip.size())))];
    audioSource->play();
}
