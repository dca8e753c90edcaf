// Declares the games as the app does at start, so tests without an engine read the same catalogue;
// closes what the engine keeps open for a whole run (fonts, SDL), so the leak checker sees a clean exit.
// The suite and every game it starts speak Turkish whatever the machine's locale.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/GameScenes.h"
#include "engine/render/Fonts.h"

namespace {
// Before main, so games, tools and in-process scenes all see the same: no language asked for.
const bool localeCleared = [] {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    return true;
}();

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
