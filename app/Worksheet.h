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
        std::optional<long long> count;
        std::optional<std::uint64_t> seed;
        bool json = false;
        bool html = false;
        long long countOr(long long fallback) const { return count ? *count : fallback; }
    };
    /// What is wrong with the arguments, for the user.
    struct UsageError {
        std::string message;
    };

    static std::string usage();
    /// Reads argv (argv[0] is the program); throws UsageError when the arguments are wrong.
    static Options parse(int argc, const char* const* argv);
    /// Prints what `o` asks for: questions, number sets or bubble pairs one per line, or the
    /// printable page; `seed` is the one the random source was given, for the page's reprint line.
    static void print(const Options& o, std::uint64_t seed, std::ostream& out);
};
