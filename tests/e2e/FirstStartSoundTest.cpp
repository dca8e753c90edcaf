// What a child hears on the very first start: the game in a window on an X server in memory,
// its sound written to a file by SDL's disk driver at the pace of a real device, from the main
// menu into level 1 of the listening game, where the first number is said.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace {

// The device the game opens: 44.1 kHz, 16-bit, two channels.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Ten milliseconds of frames, the step silence is looked for in.
constexpr std::size_t kStep = kRate / 100 * kChannels;

/// A stretch of the recording, in samples of both channels.
struct Stretch {
    std::size_t begin = 0, end = 0;
    double seconds() const { return static_cast<double>(end - begin) / (kRate * kChannels); }
};

struct Level {
    double peak = 0; // of full scale
    double rmsDb = -200; // dBFS
};

std::vector<std::int16_t> readSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return samples;
}

Level levelOf(const std::vector<std::int16_t>& s, Stretch part) {
    Level l;
    double sum = 0;
    for (std::size_t i = part.begin; i < part.end; ++i) {
        l.peak = std::max(l.peak, std::abs(s[i]) / 32768.0);
        sum += static_cast<double>(s[i]) * s[i];
    }
    if (part.end > part.begin && sum > 0)
        l.rmsDb = 10 * std::log10(sum / static_cast<double>(part.end - part.begin)) - 20 * std::log10(32768.0);
    return l;
}

/// The last sound of the recording: from the end back over the silence after it, then back to
/// the last 300 ms of silence before it. Nothing sounds in a level until its number is said, so
/// after a quiet wait this is the voice alone.
Stretch lastSound(const std::vector<std::int16_t>& s) {
    const auto quiet = [&](std::size_t end) {
        for (std::size_t i = end - kStep; i < end; ++i)
            if (std::abs(s[i]) > 4) return false;
        return true;
    };
    std::size_t end = s.size() / kStep * kStep;
    while (end >= kStep && quiet(end)) end -= kStep;
    std::size_t begin = end, silent = 0;
    while (begin >= kStep && silent < 30) {
        silent = quiet(begin) ? silent + 1 : 0;
        begin -= kStep;
    }
    return {begin + silent * kStep, end};
}

TEST(FirstStartSoundTest, TheFirstNumberIsClearlyHeardOverTheMenuMusic) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = freshTempDir("first-sound");
    std::ofstream(dir + "/script.txt") << "wait 1.5\n"
                                          "tap NextPage\nwait 0.5\ntap NextPage\nwait 0.5\ntap NextPage\nwait 0.5\n"
                                          "tap Card_EnglishNumbers_None\nwait 1.5\n"
                                          "tap Level1\nwait 5\nquit\n";
    const std::string command = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + dir +
                                "/sound.raw' xvfb-run -a timeout 120 '" + std::string(NUMZO_BINARY) + "' --script '" +
                                dir + "/script.txt' --data-dir '" + dir + "/data' > /dev/null 2> '" + dir + "/err.txt'";
    const int status = std::system(command.c_str());
    const std::string err = readFile(dir + "/err.txt");
    const std::vector<std::int16_t> sound = readSamples(dir + "/sound.raw");
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    ASSERT_GT(sound.size(), 5u * kRate * kChannels) << "the recording is shorter than the run";

    // The first second is the menu music alone: no tap has been made yet.
    const Level music = levelOf(sound, {0, static_cast<std::size_t>(kRate * kChannels)});
    const Stretch said = lastSound(sound);
    const Level voice = levelOf(sound, said);
    std::cout << "first start: voice peak " << voice.peak << " of full scale, " << voice.rmsDb << " dBFS RMS over "
              << said.seconds() << " s; menu music peak " << music.peak << ", " << music.rmsDb << " dBFS RMS\n";
    ASSERT_GT(said.seconds(), 0.2) << "no number was said";
    EXPECT_GE(voice.peak, 0.3);
    EXPECT_GT(music.rmsDb, -60) << "the menu music is still heard";
    EXPECT_LT(music.peak, voice.peak / 2) << "the music stays under the voices";
}

} // namespace
