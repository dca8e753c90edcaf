// The game's command line: the engine's options and the game's own (ads readiness, ad game
// identifier, store page), and the --help text made from them.
#pragma once
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

class GameOptions {
public:
    /// The engine's options, then --ads, --ad-game-id and --store-url, which fall back to
    /// NUMZO_ADS, NUMZO_AD_GAME_ID and NUMZO_STORE_URL. --scene lists the scenes of GameScenes.
    static const std::vector<eng::CommandLineOption>& options();
    static eng::AppOptions parse(int argc, const char* const* argv);
    /// The whole --help text: what the game is, its options and the script language.
    static std::string help();
    /// The window's title.
    static constexpr const char* kTitle = "Numzo";
    /// Environment variable naming the packaged assets folder, read at start.
    static constexpr const char* kAssetsVariable = "NUMZO_ASSETS";
};
