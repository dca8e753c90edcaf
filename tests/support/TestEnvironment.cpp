// Declares the games as the app does at start, so tests without an engine read the same catalogue;
// closes what the engine keeps open for a whole run (fonts, SDL), so the leak checker sees a clean exit.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/GameScenes.h"
#include "engine/render/Fonts.h"

namespace {
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override { GameScenes::declare(); }
    void TearDown() override {
        eng::Fonts::closeAll();
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
} // namespace
