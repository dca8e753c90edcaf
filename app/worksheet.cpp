// numzo-worksheet: prints practice questions, number sets and bubble start/goal pairs
// from the game's own generators, for printed sheets and for checking the difficulty curve.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "app/GameOptions.h"
#include "app/Worksheet.h"
#include "engine/Random.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "kit/GameLanguage.h"

int main(int argc, char** argv) {
    eng::Paths::setExecutable(argv[0]);
    if (const char* assets = std::getenv(GameOptions::kAssetsVariable); assets && *assets)
        eng::Paths::setAssetDir(assets);
    // The help, the messages and the sheet speak the system's language; the tool keeps no
    // preferences of its own.
    GameLanguage::startUp(eng::Preferences{});
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") {
            std::cout << Worksheet::usage();
            return 0;
        }
    }
    Worksheet::Options options;
    try {
        options = Worksheet::parse(argc, argv);
    } catch (const Worksheet::UsageError& e) {
        std::cerr << "numzo-worksheet: " << e.message << "\n\n" << Worksheet::usage();
        return 2;
    }

    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    eng::Random::seed(seed);
    Worksheet::print(options, seed, std::cout);
    return std::cout.good() ? 0 : 1;
}
