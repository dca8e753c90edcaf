// The inputs the game reads from outside, each as one function of raw bytes: what the fuzzers
// run, and what the suite replays from their corpora.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class FuzzTargets {
public:
    using Run = int (*)(const std::uint8_t* data, std::size_t size);
    struct Target {
        /// Also the name of its corpus folder (fuzz/corpus/NAME) and of its fuzzer (fuzz_NAME).
        const char* name;
        Run run;
    };
    static const std::vector<Target>& all();

    /// Script lines, run by the automation driver on an empty headless engine.
    static int script(const std::uint8_t* data, std::size_t size);
    /// Command-line arguments, one per line.
    static int commandLine(const std::uint8_t* data, std::size_t size);
    /// The preferences file, read and saved again.
    static int preferences(const std::uint8_t* data, std::size_t size);
    /// A pixel-map picture file.
    static int pixelMap(const std::uint8_t* data, std::size_t size);
    /// numzo-worksheet's arguments, one per line, and the sheet they ask for.
    static int worksheet(const std::uint8_t* data, std::size_t size);
};
