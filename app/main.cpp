// The game binary: reads the options and runs the game; everything else lives in the libraries.
#include <iostream>

#include "app/GameScenes.h"
#include "engine/app/Application.h"
#include "engine/platform/Paths.h"

int main(int argc, char** argv) {
    eng::AppOptions options = eng::CommandLine::parse(argc, argv);
    if (options.help) {
        std::cout << eng::CommandLine::help();
        return 0;
    }
    if (!options.error.empty()) {
        std::cerr << "numzo: " << options.error << "\n";
        return 2;
    }
    eng::Paths::setExecutable(argv[0]);
    eng::Application app(options);
    GameScenes::registerAll(app.engine());
    return app.run(GameScenes::firstScene());
}
