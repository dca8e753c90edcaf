// numzo-worksheet: prints practice questions, number sets and bubble start/goal pairs
// from the game's own generators, for printed sheets and for checking the difficulty curve.
#include <iostream>
#include <random>
#include <string>

#include "app/Worksheet.h"
#include "engine/Random.h"

int main(int argc, char** argv) {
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

    eng::Random::seed(options.seed ? *options.seed : std::random_device{}());
    Worksheet::print(options, std::cout);
    return std::cout.good() ? 0 : 1;
}
