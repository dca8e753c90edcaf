// numzo-progress: the child's record of answers and runs from the save file, for a spreadsheet.
#include <iostream>
#include <string>

#include "app/ProgressTool.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "kit/GameLanguage.h"

int main(int argc, char** argv) {
    eng::Paths::setExecutable(argv[0]);
    // The tool speaks the system's language; it keeps no preferences of its own.
    GameLanguage::startUp(eng::Preferences{});
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") {
            std::cout << ProgressTool::usage();
            return 0;
        }
    }
    ProgressTool::Options options;
    try {
        options = ProgressTool::parse(argc, argv);
    } catch (const ProgressTool::UsageError& e) {
        std::cerr << "numzo-progress: " << e.message << "\n\n" << ProgressTool::usage();
        return 2;
    }
    return ProgressTool::run(options, std::cout, std::cerr);
}
