/*
 * Gives a button the shared click sound: start() finds or adds the audio source and trigger, then
 * plays the clip on each pointer-down. The clip and mixer group are copied from DefaultSettings,
 * which must be filled before start() runs.
 */
#include "kit/ButtonSoundController.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventTrigger.h"
#include "kit/DefaultSettings.h"

eng::AudioSource* ButtonSoundController::audioSource() const { return getComponent<eng::AudioSource>(); }

void ButtonSoundController::awake() {
    // Set this early so a source placed in the scene does not sound by itself.
    if (auto* s = audioSource()) s->playOnAwake = false;
}

void ButtonSoundController::start() {
    eng::AudioSource* source = audioSource();
    if (!source) source = &gameObject().addComponent<eng::AudioSource>();
    source->playOnAwake = false;
    source->clip = DefaultSettings::ButtonClickSoundEffect;
    source->outputGroup = DefaultSettings::Effect;
    auto* trigger = getComponent<eng::EventTrigger>();
    if (!trigger) trigger = &gameObject().addComponent<eng::EventTrigger>();
    trigger->add(eng::EventTrigger::Type::PointerDown, [source] { source->playOneShot(source->clip); });
}
