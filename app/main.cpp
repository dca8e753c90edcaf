// The game binary: reads the options and runs the game; everything else lives in the libraries.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/GameOptions.h"
#include "app/GameScenes.h"
#include "engine/app/Application.h"
#include "engine/app/WebPage.h"
#include "engine/platform/Paths.h"
#include "storage/ResultStore.h"

int main(int argc, char** argv) {
    eng::AppOptions options = GameOptions::parse(argc, argv);
    if (options.help) {
        std::cout << GameOptions::help();
        return 0;
    }
    if (!options.error.empty()) {
        std::cerr << "numzo: " << options.error << "\n";
        return 2;
    }
    options.windowTitle = GameOptions::kTitle;
    eng::Paths::setExecutable(argv[0]);
    if (const char* assets = std::getenv(GameOptions::kAssetsVariable); assets && *assets) {
        std::error_code ec;
        if (!std::filesystem::is_directory(assets, ec)) {
            std::cerr << "numzo: " << GameOptions::kAssetsVariable << " names no folder: " << assets << "\n";
            return 2;
        }
        eng::Paths::setAssetDir(assets);
    }
    eng::Application app(options);
    GameScenes::registerAll(app.engine());
    eng::WebPage::mark("scenes");
    const int code = app.run(GameScenes::firstScene());
    // A result the database could not take during the run gets its last chance, and is kept
    // for the next start when even that fails.
    ResultStore::AtExit();
    return code;
}
