// The game binary: reads the options and runs the game; everything else lives in the libraries.
#include <cstdlib>
#include <iostream>

#include "app/GameOptions.h"
#include "app/GameScenes.h"
#include "engine/app/Application.h"
#include "engine/platform/Paths.h"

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
    if (const char* assets = std::getenv(GameOptions::kAssetsVariable); assets && *assets) eng::Paths::setAssetDir(assets);
    eng::Application app(options);
    GameScenes::registerAll(app.engine());
    return app.run(GameScenes::firstScene());
}
