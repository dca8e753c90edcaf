/*
 * Keeps one music object across scenes: start() claims the empty static reference, sets its source
 * to loop and outlives the scene, while a later copy silences itself and is destroyed before any
 * of that.
 */
#include "kit/UIBackgroundMusicManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "kit/DefaultSettings.h"

void UIBackgroundMusicManager::start() {
    if (UIBackgroundMusicManagerObject && UIBackgroundMusicManagerObject.get() != &gameObject()) {
        auto* mine = getComponent<eng::AudioSource>();
        if (mine) mine->stop();
        engine().destroy(gameObject());
        return;
    }
    UIBackgroundMusicManagerObject.reset(&gameObject());
    if (auto* source = getComponent<eng::AudioSource>()) {
        source->outputGroup = DefaultSettings::Music;
        source->loop = true;
    }
    engine().dontDestroyOnLoad(gameObject());
}
