// numzo-worksheet's work: its arguments read into options, and the sheet they ask for printed
// from the game's own generators.
#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "model/EnumOperationType.h"

class Worksheet {
public:
    struct Options {
        std::optional<EnumOperationType> operation;
        bool numbers = false;
        bool bubble = false;
        std::optional<long long> level;
        long long count = 1;
        std::optional<std::uint64_t> seed;
        bool json = false;
    };
    /// What is wrong with the arguments, for the user.
    struct UsageError {
        std::string message;
    };

    static const char* usage();
    /// Reads argv (argv[0] is the program); throws UsageError when the arguments are wrong.
    static Options parse(int argc, const char* const* argv);
    /// Prints the questions, number sets or bubble pairs `o` asks for, one per line.
    static void print(const Options& o, std::ostream& out);
};
