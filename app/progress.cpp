// numzo-progress: the child's record of answers and runs from the save file, for a spreadsheet.
#include <iostream>
#include <string>

#include "app/ProgressTool.h"

int main(int argc, char** argv) {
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
