// Audio: decibel mixer, clip lookup and lengths, sources with and without a device, the play record.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "storage/TempDataDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Exercises the audio stack from the mixer's decibel maths up to sources on objects in a running
// engine. Clips come from a temporary assets folder filled anew for each fixture test. Tests
// without a device judge plays by isPlaying and the play record while frames are stepped by hand;
// tests with one open it on SDL's dummy driver and also ask SDL_mixer which channels and music
// stream are sounding. The driver is chosen through an environment variable the whole process
// shares, so it has to be set before the engine is built.
constexpr float kFrame = 1.0f / 60.0f;

// A data folder and an assets folder holding a few of the game's sounds.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // copy_file does not create parent folders, so the deepest one is made first, and Sounds
        // with it.
        fs::create_directories(dir.assets() + "/Sounds/Numbers");
        for (const char* f : {"Sounds/click.wav", "Sounds/menu_music.ogg", "Sounds/Numbers/7.ogg"})
            fs::copy_file(std::string(NUMZO_ASSET_DIR) + "/" + f, dir.assets() + "/" + f);
    }
    TempDataDir dir;
};

// Opens a device through SDL's dummy driver, so device paths run on machines without sound.
EngineOptions withDevice() {
    // The 1 overwrites a value already set, such as the bad driver name another test puts there.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineOptions o;
    o.audio = true;
    return o;
}

// Sets group and loop from a first-frame hook, so a source that played inside its own hook, which
// runs earlier, would be recorded without the Music group.
struct GroupSetter : Component {
    void start() override {
        auto* src = getComponent<AudioSource>();
        src->outputGroup = &engine().audio().mixer().music();
        src->loop = true;
    }
};

TEST(AudioMixerTest, DecibelsMapToAmplitudeAndStayInRange) {
    struct Case {
        float db, linear;
    };
    // Amplitude is 10^(dB/20): -20 gives 0.1 and -6.0206 gives 0.5. The scale ends at -80, which
    // counts as silence, and values above 0 amplify, so 6.0206 gives 2.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{-80, 0}, Case{6.0206f, 2}})
        EXPECT_NEAR(AudioMixer::dbToLinear(c.db), c.linear, 1e-4f) << c.db << " dB";

    AudioMixer mixer;
    // Starts at a value no group holds, so reading 0 below proves that getFloat wrote it.
    float db = 7;
    for (const char* name : {"Music", "Effect"}) {
        ASSERT_TRUE(mixer.getFloat(name, db));
        EXPECT_EQ(db, 0) << name << " starts at full volume";
    }
    EXPECT_TRUE(mixer.setFloat("Effect", -30));
    // Below the -80 floor: the call still succeeds, but the stored level is the floor and the
    // amplitude exactly 0.
    EXPECT_TRUE(mixer.setFloat("Music", -200));
    mixer.getFloat("Effect", db);
    EXPECT_EQ(db, -30);
    EXPECT_FLOAT_EQ(mixer.effect().linearVolume(), std::pow(10.0f, -1.5f));
    mixer.getFloat("Music", db);
    EXPECT_EQ(db, -80) << "kept at the silent end";
    EXPECT_EQ(mixer.music().linearVolume(), 0);
    EXPECT_EQ(mixer.group("Music"), &mixer.music());

    LogCapture log;
    // An unknown name must leave the caller's variable alone, so 5 has to survive the failed read.
    // The two refused calls together add one log line.
    db = 5;
    EXPECT_FALSE(mixer.setFloat("Master", -10));
    EXPECT_FALSE(mixer.getFloat("Master", db));
    EXPECT_EQ(db, 5);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AudioTest, ClipsAreFoundWithoutExtensionAndKnowTheirLength) {
    // No device is opened here, so lengths have to be known without one.
    AudioSystem audio(false);
    AudioClip* click = audio.load("Sounds/click");
    AudioClip* music = audio.load("Sounds/menu_music");
    AudioClip* seven = audio.load("Sounds/Numbers/7");
    ASSERT_TRUE(click->valid() && music->valid() && seven->valid());
    EXPECT_EQ(click->name(), "Sounds/click");
    EXPECT_NEAR(click->duration(), 0.03f, 1e-4f);    // 1323 frames at 44.1 kHz
    EXPECT_NEAR(music->duration(), 17.7778f, 0.01f); // Vorbis, 44.1 kHz
    EXPECT_NEAR(seven->duration(), 0.5845f, 0.002f); // Vorbis, 22.05 kHz
    EXPECT_EQ(audio.load("Sounds/click"), click) << "cached";

    // .ogg wins over .wav of the same name.
    fs::copy_file(dir.assets() + "/Sounds/Numbers/7.ogg", dir.assets() + "/Sounds/both.ogg");
    // click.wav lasts 0.03 s and 7.ogg 0.58 s, but the check goes by the file's extension, as both
    // share the name "both".
    fs::copy_file(dir.assets() + "/Sounds/click.wav", dir.assets() + "/Sounds/both.wav");
    EXPECT_EQ(fs::path(audio.load("Sounds/both")->file()).extension(), ".ogg");
}

TEST_F(AudioTest, MissingOrBrokenClipLogsOnceAndPlaysNothing) {
    TempDataDir::write(dir.assets() + "/Sounds/broken.ogg", "not an ogg file at all");
    Engine engine;
    // Capture begins after the engine is built, so only lines from the loads and plays below are
    // counted.
    LogCapture log;
    AudioSystem& audio = engine.audio();
    // A failed load still returns a clip object, one whose valid() is false, so callers can hold
    // it and play it without effect. Each file is loaded twice to show that the failure is
    // remembered: two files, two lines.
    AudioClip* missing = audio.load("Sounds/nothing");
    audio.load("Sounds/nothing");
    AudioClip* broken = audio.load("Sounds/broken");
    audio.load("Sounds/broken");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains(dir.assets() + "/Sounds/nothing.ogg"));
    EXPECT_TRUE(log.contains(dir.assets() + "/Sounds/broken.ogg"));
    EXPECT_FALSE(missing->valid());
    EXPECT_FALSE(broken->valid());

    auto& src = engine.createObject("speaker").addComponent<AudioSource>();
    src.clip = missing;
    src.play();
    src.playOneShot(broken);
    src.playOneShot(nullptr);
    // playOnAwake is left on, so this first frame tries the missing clip once more. That attempt
    // must add neither a log line nor a play record.
    engine.step(kFrame);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(audio.playLog().empty());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(AudioTest, WithoutDeviceAPlayLastsTheClipLengthInUnscaledTime) {
    Engine engine;
    auto& src = engine.createObject("speaker").addComponent<AudioSource>();
    // Otherwise the step below would start the clip and the count of frames from play() would be
    // off.
    src.playOnAwake = false;
    src.clip = engine.audio().load("Sounds/Numbers/7"); // 0.58 s
    engine.step(kFrame);
    src.play();
    EXPECT_TRUE(src.isPlaying());
    engine.time().setTimeScale(0); // a paused game still hears its sounds end
    for (int i = 0; i < 34; ++i) engine.step(kFrame);
    EXPECT_TRUE(src.isPlaying()) << "0.567 s in";
    // Two steps are needed: frame 35 ends at 0.583 s, just short of the clip's 0.5845 s, and frame
    // 36 at 0.6 s.
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_FALSE(src.isPlaying()) << "0.6 s in";

    src.loop = true;
    src.play();
    // 120 frames are 2 s, more than three lengths of the clip, so only looping can keep it
    // playing.
    for (int i = 0; i < 120; ++i) engine.step(kFrame);
    EXPECT_TRUE(src.isPlaying());
    src.stop();
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsOnTheFirstFrameWithWhatOtherFirstFrameHooksSet) {
    Engine engine;
    engine.scenes().registerScene("A", 0, [](Scene& s) {
        auto& music = s.createObject("music");
        // The group is set by a hook that runs after the source's own first-frame hook.
        music.addComponent<AudioSource>().clip = s.engine().audio().load("Sounds/menu_music");
        music.addComponent<GroupSetter>();
        auto& quiet = s.createObject("quiet").addComponent<AudioSource>();
        quiet.clip = s.engine().audio().load("Sounds/click");
        quiet.playOnAwake = false;
    });
    engine.scenes().loadScene("A");
    engine.step(kFrame);
    // A second frame shows that the automatic start happens once: the record must still hold a
    // single play.
    engine.step(kFrame);
    const auto& log = engine.audio().playLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].clip, "Sounds/menu_music");
    EXPECT_EQ(log[0].group, "Music");
    EXPECT_FALSE(log[0].oneShot);
    EXPECT_TRUE(engine.find("music")->getComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(engine.find("quiet")->getComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapInsteadOfCuttingEachOtherOff) {
    Engine engine(withDevice());
    // Without an open device the SDL_mixer counts below would mean nothing, so the test is skipped
    // rather than failed.
    if (!engine.audio().deviceOpen()) GTEST_SKIP() << "no dummy audio driver";
    auto& src = engine.createObject("button").addComponent<AudioSource>();
    src.playOnAwake = false;
    src.outputGroup = &engine.audio().mixer().effect();
    AudioClip* click = engine.audio().load("Sounds/click");
    src.playOneShot(click);
    src.playOneShot(click);
    // -1 asks SDL_mixer for the number of channels in use. One would mean that the second click
    // had replaced the first.
    EXPECT_EQ(Mix_Playing(-1), 2) << "two channels sound at once";
    const auto& log = engine.audio().playLog();
    ASSERT_EQ(log.size(), 2u);
    for (const AudioPlay& p : log) {
        EXPECT_EQ(p.clip, "Sounds/click");
        EXPECT_EQ(p.group, "Effect");
        EXPECT_TRUE(p.oneShot);
    }
    // Stopping the source also ends the one-shots it started, not just its main clip.
    src.stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, GroupVolumeChangesApplyAtOnceToPlayingSounds) {
    Engine engine(withDevice());
    AudioSystem& audio = engine.audio();
    if (!audio.deviceOpen()) GTEST_SKIP() << "no dummy audio driver";
    AudioMixer& mixer = audio.mixer();
    // Both voices loop, so neither can run out while its volume is being checked. The effect voice
    // starts at half volume.
    int effect = audio.startVoice(audio.load("Sounds/Numbers/7"), &mixer.effect(), 0.5f, true, false);
    int music = audio.startVoice(audio.load("Sounds/menu_music"), &mixer.music(), 1, true, false);
    ASSERT_TRUE(audio.voicePlaying(effect) && audio.voicePlaying(music));
    EXPECT_TRUE(Mix_PlayingMusic()) << "looping music streams";
    // SDL_mixer's full volume is 128, so a voice at 0.5 in a group at 0 dB gets 64.
    EXPECT_EQ(audio.deviceVolume(effect), 64);
    EXPECT_EQ(audio.deviceVolume(music), 128);

    // No frame is stepped between these changes and the checks: the mixer has to reach voices
    // already playing by itself. The effect drops to 128 * 0.5 * 0.5 = 32, the music to 128 * 0.1
    // = 12.8, rounded to 13.
    mixer.setFloat("Effect", -6.0206f);
    mixer.setFloat("Music", -20);
    EXPECT_EQ(audio.deviceVolume(effect), 32);
    EXPECT_EQ(audio.deviceVolume(music), 13);
    mixer.setFloat("Music", -80);
    EXPECT_EQ(audio.deviceVolume(music), 0);
    // The voice's own volume multiplies the group's and does not replace it: 128 * 1 * 0.5 = 64.
    audio.setVoiceVolume(effect, 1);
    EXPECT_EQ(audio.deviceVolume(effect), 64);
}

TEST_F(AudioTest, ASecondMusicLoopPlaysBesideTheStreamInsteadOfRestartingIt) {
    Engine engine(withDevice());
    AudioSystem& audio = engine.audio();
    if (!audio.deviceOpen()) GTEST_SKIP() << "no dummy audio driver";
    MixerGroup* music = &audio.mixer().music();
    // SDL_mixer has a single music stream, and playing something else on it would cut off the
    // first loop. The second voice therefore has to go to a channel.
    int first = audio.startVoice(audio.load("Sounds/menu_music"), music, 1, true, false);
    int second = audio.startVoice(audio.load("Sounds/menu_music"), music, 1, true, false);
    EXPECT_TRUE(audio.voicePlaying(first));
    EXPECT_TRUE(audio.voicePlaying(second));
    // Mix_Playing counts channels and leaves out the music stream, so 1 stands for the second
    // voice alone.
    EXPECT_EQ(Mix_Playing(-1), 1) << "the second one took a channel";
    audio.stopVoice(first);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(audio.voicePlaying(second));
}

TEST_F(AudioTest, DestroyingTheObjectStopsItsSound) {
    Engine engine(withDevice());
    if (!engine.audio().deviceOpen()) GTEST_SKIP() << "no dummy audio driver";
    GameObject& speaker = engine.createObject("speaker");
    auto& src = speaker.addComponent<AudioSource>();
    src.clip = engine.audio().load("Sounds/menu_music");
    src.outputGroup = &engine.audio().mixer().music();
    src.loop = true;
    // A second source on the same object, so that one destroy has to silence both a music stream
    // and a channel.
    auto& fx = speaker.addComponent<AudioSource>();
    fx.playOnAwake = false;
    engine.step(kFrame);
    fx.playOneShot(engine.audio().load("Sounds/Numbers/7"));
    ASSERT_TRUE(src.isPlaying());
    ASSERT_TRUE(Mix_PlayingMusic());
    ASSERT_EQ(Mix_Playing(-1), 1);
    engine.destroy(speaker);
    // Destruction waits for the end of a frame, so the sounds are checked after this step.
    engine.step(kFrame);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, NoDeviceLogsOneLineAndPlaysSilently) {
    // SDL finds no driver of this name, so opening the device fails although the options ask for
    // audio.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Created before the engine, unlike in the missing-clip test, because the line to catch is
    // logged while the engine starts.
    LogCapture log;
    {
        EngineOptions o;
        o.audio = true;
        Engine engine(o);
        EXPECT_FALSE(engine.audio().deviceOpen());
        auto& src = engine.createObject("speaker").addComponent<AudioSource>();
        src.clip = engine.audio().load("Sounds/click");
        src.play();
        src.playOneShot(src.clip);
        engine.step(kFrame);
        // One frame is 0.017 s and the click lasts 0.03 s, so a silent play is still under way.
        EXPECT_TRUE(src.isPlaying());
        // Silent plays are recorded like audible ones. playOnAwake is still on, yet the first
        // frame adds no third entry, as play() was already called.
        EXPECT_EQ(engine.audio().playLog().size(), 2u);
    }
    // Puts the working driver back, since the setting would outlast this test in the same process.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("No audio device"));
}

} // namespace
