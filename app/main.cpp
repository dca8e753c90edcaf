// The game binary: reads the options and runs the game; everything else lives in the libraries.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/GameOptions.h"
#include "app/GameScenes.h"
#include "engine/app/Application.h"
#include "engine/app/WebPage.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "kit/GameLanguage.h"
#include "storage/ResultStore.h"

int main(int argc, char** argv) {
    eng::Paths::setExecutable(argv[0]);
    const char* assets = std::getenv(GameOptions::kAssetsVariable);
    const bool assetsGiven = assets && *assets;
    std::error_code ec;
    const bool assetsFound = assetsGiven && std::filesystem::is_directory(assets, ec);
    if (assetsFound) eng::Paths::setAssetDir(assets);
    // The command line speaks the system's language; the one chosen in the options applies once
    // the game has read its preferences.
    GameLanguage::startUp(eng::Preferences{});
    eng::AppOptions options = GameOptions::parse(argc, argv);
    if (options.help) {
        std::cout << GameOptions::help();
        return 0;
    }
    if (!options.error.empty()) {
        std::cerr << "numzo: " << options.error << "\n";
        return 2;
    }
    if (assetsGiven && !assetsFound) {
        std::cerr << "numzo: "
                  << eng::fill(eng::tr("{0} bir klasör göstermiyor: {1}"), {GameOptions::kAssetsVariable, assets})
                  << "\n";
        return 2;
    }
    options.windowTitle = GameOptions::kTitle;
    eng::Application app(options);
    GameScenes::registerAll(app.engine());
    eng::WebPage::mark("scenes");
    const int code = app.run(GameScenes::firstScene());
    // A result the database could not take during the run gets its last chance, and is kept
    // for the next start when even that fails.
    ResultStore::AtExit();
    return code;
}
