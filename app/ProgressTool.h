// numzo-progress's work: its arguments read into options, and the child's record read from the
// save file and written out as CSV or JSON.
#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

class ProgressTool {
public:
    struct Options {
        std::string dataDir;
        bool csv = false;
        /// The file to write; "-" for standard output.
        std::string output;
        std::optional<std::int64_t> since;
    };
    struct UsageError {
        std::string message;
    };

    static std::string usage();
    /// Reads argv (argv[0] is the program); throws UsageError when the arguments are wrong.
    static Options parse(int argc, const char* const* argv);
    /// Writes the record of the save file in `o.dataDir` (the game's data folder when empty);
    /// 0 when written, 1 (said on `errors`) when the file cannot be read or the output written.
    static int run(const Options& o, std::ostream& out, std::ostream& errors);
};
