/*
 * Hooks a click sound to pointer-down at start, adding the event trigger if the object has none.
 * The clip is read at each press, so one changed later is the one heard.
 */
#include "kit/ButtonController.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventTrigger.h"

eng::AudioSource* ButtonController::audioSource() const { return getComponent<eng::AudioSource>(); }

void ButtonController::start() {
    eng::AudioSource* source = audioSource();
    // Without an audio source the button stays silent and gets no trigger.
    if (!source) return;
    auto* trigger = getComponent<eng::EventTrigger>();
    if (!trigger) trigger = &gameObject().addComponent<eng::EventTrigger>();
    trigger->add(eng::EventTrigger::Type::PointerDown, [source] { source->playOneShot(source->clip); });
}
