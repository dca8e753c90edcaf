// The settings object every scene carries: on creation it shares the scene's click sound and
// mixer groups with every scene; the ads and rating settings are reached through it too.
#pragma once

#include "engine/Component.h"
#include "kit/AdsSettings.h"
#include "kit/AudioSettings.h"
#include "kit/RatingSettings.h"

namespace eng {
class Engine;
}

class DefaultSettings : public eng::Component, public AudioSettings, public AdsSettings, public RatingSettings {
public:
    /// Takes the store page address and ad game identifier from the engine's settings when given.
    static void ApplySettings(const eng::Engine& engine);

    void awake() override;
};
