#include "kit/DefaultSettings.h"

#include "engine/Engine.h"

void DefaultSettings::ApplySettings(const eng::Engine& engine) {
    // The present value is passed as the fallback.
    GooglePlayGameUrl = engine.setting("store-url", GooglePlayGameUrl);
    GameId = engine.setting("ad-game-id", GameId);
}

void DefaultSettings::awake() { Share(); }
