/*
 * Finds a sound's file by resource path and works out its length without opening the audio device.
 * A .wav is loaded through SDL and measured by its sample bytes, while an .ogg is measured from
 * its first and last pages alone. Failures end in a null clip with an empty file name, so callers
 * always get an object.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

namespace eng {
namespace {

std::uint32_t le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t le64(const unsigned char* p) { return le32(p) | (std::uint64_t(le32(p + 4)) << 32); }

std::optional<float> wavSeconds(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes)) return std::nullopt;
    // Only the byte count and the format are needed from here on, so the samples go at once.
    SDL_FreeWAV(samples);
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return std::nullopt;
    // Stereo 16-bit sound has 4 bytes a frame, so 192000 bytes at 48000 Hz are 48000 frames, or 1
    // second.
    return static_cast<float>(bytes / frameBytes) / static_cast<float>(spec.freq);
}

// An Ogg stream's length is the granule position (samples) of its last page over the rate
// given in the codec's identification header; no decoding needed.
std::optional<float> oggSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(512);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const size_t got = static_cast<size_t>(in.gcount());
    if (got < 28 || std::memcmp(head.data(), "OggS", 4) != 0) return std::nullopt;
    const std::uint32_t serial = le32(&head[14]);
    // A page header is 27 bytes plus a segment table whose length is in byte 26; with one segment
    // the body starts at 28.
    const size_t body = 27 + head[26];
    if (body + 19 > got) return std::nullopt;
    const unsigned char* id = &head[body];
    double rate = 0;
    std::uint64_t preSkip = 0;
    if (id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
        rate = le32(id + 12);
    } else if (std::memcmp(id, "OpusHead", 8) == 0) {
        // Opus counts granules at 48 kHz whatever the input rate was; the pre-skip samples are
        // dropped by the decoder and are no part of the length.
        rate = 48000;
        preSkip = le16(id + 10);
    }
    if (rate <= 0) return std::nullopt;

    // A file shorter than the 512 bytes asked for leaves the stream at its end and failed, and the
    // seeks would not work without this.
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff tailSize = std::min<std::streamoff>(size, 70000); // a page is at most 65307 bytes
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    in.seekg(size - tailSize);
    in.read(reinterpret_cast<char*>(tail.data()), tailSize);
    if (in.gcount() != tailSize || tail.size() < 27) return std::nullopt;
    // Goes backwards from the last place a 27-byte header fits, so the first match is the last
    // usable page. The serial must match the first page's, which passes over other streams in the
    // file.
    for (size_t i = tail.size() - 27 + 1; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0 || le32(&tail[i + 14]) != serial) continue;
        const std::uint64_t granule = le64(&tail[i + 6]);
        if (granule == ~std::uint64_t(0)) continue; // a page where no packet ends
        // With a pre-skip of 312, granule 48312 gives 48000 / 48000 = 1 second. The comparison
        // keeps the unsigned subtraction from wrapping.
        return static_cast<float>(static_cast<double>(granule > preSkip ? granule - preSkip : 0) / rate);
    }
    return std::nullopt;
}

} // namespace

AudioClip::AudioClip(std::string name, std::string file, float duration)
    : name_(std::move(name)), file_(std::move(file)), duration_(duration) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

std::unique_ptr<AudioClip> AudioClip::load(const std::string& resourcePath) {
    auto null = [&] { return std::unique_ptr<AudioClip>(new AudioClip(resourcePath, "", 0)); };
    if (resourcePath.empty()) {
        Log::error("Sound with an empty resource path: nothing will play");
        return null();
    }
    const std::string base = Paths::asset(resourcePath);
    // Every scene loads its sounds again: a file that fails is told once, not once per scene.
    static std::set<std::string> told;
    for (const char* ext : {".ogg", ".wav"}) {
        const std::string file = base + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::optional<float> seconds = std::strcmp(ext, ".ogg") == 0 ? oggSeconds(file) : wavSeconds(file);
        if (!seconds) {
            if (told.insert(file).second) Log::error("Cannot read sound file " + file + ": it stays silent");
            // An unreadable .ogg ends the search here; a .wav beside it is not tried.
            return null();
        }
        return std::unique_ptr<AudioClip>(new AudioClip(resourcePath, file, *seconds));
    }
    if (told.insert(base).second) Log::error("Missing sound " + base + ".ogg (or .wav): it stays silent");
    return null();
}

} // namespace eng
