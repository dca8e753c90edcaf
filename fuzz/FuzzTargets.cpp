// Each outside input fed to the code that reads it, with no way out of a scratch folder: the
// script's engine has no scenes and no renderer, files are written only under a temporary folder.
#include "fuzz/FuzzTargets.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/Worksheet.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backends/Backend.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PixelMap.h"

namespace {

/// Frames, but no window and nothing drawn: a screenshot line is refused after its checks.
class NoScreenBackend : public eng::Backend {
public:
    bool pumpEvents(eng::Engine&) override { return true; }
    float frameTime() override { return 1.0f / 60.0f; }
    eng::Renderer* renderer() override { return nullptr; }
    bool presentsFrames() const override { return false; }
    void present() override {}
};

/// A folder of its own for the files the targets write, removed when the process ends.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "numzo-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        eng::Log::setSink([](const eng::Log::Line&) {});
    }
    ~Scratch() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        const std::string file = dir_ + "/" + name;
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                      static_cast<std::streamsize>(size));
        return file;
    }

private:
    std::string dir_;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

std::vector<std::string> lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> out;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

/// argv for `words`, argv[0] first.
std::vector<const char*> argvOf(const char* program, const std::vector<std::string>& words) {
    std::vector<const char*> argv{program};
    for (const std::string& w : words) argv.push_back(w.c_str());
    return argv;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

/// `png` with each whole chunk's checksum made right: libpng refuses a wrong one before it
/// decodes anything, so without this almost every mutation ends at the first chunk.
std::vector<std::uint8_t> withChunkChecksums(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> png(data, data + size);
    std::size_t at = 8; // the signature
    while (at + 12 <= png.size()) {
        const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                                   (std::size_t{png[at + 2]} << 8) | png[at + 3];
        if (length > png.size() - at - 12) break;
        const std::uint32_t crc = crc32(png.data() + at + 4, length + 4);
        for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += length + 12;
    }
    return png;
}

// A script may ask for a day of frames; a fuzzer run stops it after this many.
constexpr int kFramesPerInput = 2000;

} // namespace

const std::vector<FuzzTargets::Target>& FuzzTargets::all() {
    static const std::vector<Target> targets{{"script", &FuzzTargets::script},
                                             {"commandline", &FuzzTargets::commandLine},
                                             {"preferences", &FuzzTargets::preferences},
                                             {"pixelmap", &FuzzTargets::pixelMap},
                                             {"worksheet", &FuzzTargets::worksheet}};
    return targets;
}

int FuzzTargets::script(const std::uint8_t* data, std::size_t size) {
    scratch();
    static eng::Engine engine;
    static NoScreenBackend backend;
    std::ostream nowhere(nullptr);
    int frames = 0;
    eng::AutomationDriver driver(
        engine, backend,
        [&frames] {
            engine.step(1.0f / 60.0f);
            return ++frames < kFramesPerInput;
        },
        nowhere);
    int number = 0;
    for (const std::string& line : lines(data, size)) {
        if (!driver.execute(line, ++number) || driver.stopped()) break;
    }
    return 0;
}

int FuzzTargets::commandLine(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = lines(data, size);
    const std::vector<const char*> argv = argvOf("numzo", words);
    eng::AppOptions o = GameOptions::parse(static_cast<int>(argv.size()), argv.data());
    return o.error.empty() && o.help ? 1 : 0;
}

int FuzzTargets::preferences(const std::uint8_t* data, std::size_t size) {
    const Scratch& s = scratch();
    eng::Paths::setDataDir(s.dir());
    std::error_code ec;
    std::filesystem::remove(s.dir() + "/prefs.json.corrupt", ec);
    s.write("prefs.json", data, size);
    eng::Preferences prefs;
    for (const char* key : {"Music", "Effect", "IsSwipeControl", "IsShowRankPanel"}) {
        if (prefs.hasKey(key)) prefs.setFloat(key, prefs.getFloat(key) + static_cast<float>(prefs.getInt(key)));
    }
    prefs.save();
    eng::Preferences again;
    return again.hasKey("Music") ? 1 : 0;
}

int FuzzTargets::pixelMap(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> png = withChunkChecksums(data, size);
    const std::string file = scratch().write("map.png", png.data(), png.size());
    std::string why;
    eng::PixelMap map = eng::PixelMap::load(file, &why);
    unsigned opaque = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) opaque += map.pixel(x, y).a > 0 ? 1u : 0u;
    return opaque > 0 ? 1 : 0;
}

int FuzzTargets::worksheet(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> words = lines(data, size);
    const std::vector<const char*> argv = argvOf("numzo-worksheet", words);
    try {
        Worksheet::Options o = Worksheet::parse(static_cast<int>(argv.size()), argv.data());
        // Every argument is checked; a few lines of the sheet show the generators take them.
        o.count = std::min<long long>(o.countOr(1), 3);
        const std::uint64_t seed = o.seed ? *o.seed : 1;
        eng::Random::seed(seed);
        std::ostream nowhere(nullptr);
        Worksheet::print(o, seed, nowhere);
        return 1;
    } catch (const Worksheet::UsageError&) {
        return 0;
    }
}
