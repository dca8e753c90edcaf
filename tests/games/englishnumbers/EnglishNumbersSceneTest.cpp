// The listening game's screen before any answer: the numbers of a level on their buttons with
// their voices, when the first question is heard, the speaker, and voices that fail to load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Paths.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/englishnumbers/EnglishNumberGameController.h"
#include "games/englishnumbers/EnglishNumbersFixture.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

// Checks the listening game's screen and its voices, mostly before an answer is given. Tests enter
// a level and compare the numbers shown with the buttons, the model and the clips, or let time
// pass and read which voices were said. For failing voices a helper puts a temporary asset tree in
// place of the real one, and it has to exist before the level is entered so that loading meets the
// damage. One test loads the recordings through an audio system of its own, without a scene.
class EnglishNumbersSceneTest : public EnglishNumbersFixture {};

// Levels 1 to 10 are sampled at both ends and show one decade in rising order: level 10 starts at
// 90 and shows 90 to 99. Levels 11 and 20 show ten different numbers from 0 to 99 in no fixed
// order, so there the range and the lack of repeats are checked instead.
TEST_F(EnglishNumbersSceneTest, EachLevelShowsItsTenNumbersOnButtonsWithTheirOwnVoices) {
    struct Case {
        int level;
        int firstOfDecade; // -1: ten numbers drawn at random
    };
    for (Case c : {Case{1, 0}, Case{10, 90}, Case{11, -1}, Case{20, -1}}) {
        enter(c.level);
        const std::vector<int> shown = shownNumbers();
        ASSERT_EQ(shown.size(), 10u) << c.level;
        if (c.firstOfDecade >= 0) {
            std::vector<int> decade(10);
            std::iota(decade.begin(), decade.end(), c.firstOfDecade);
            EXPECT_EQ(shown, decade) << c.level;
        } else {
            // A set drops repeats, so ten entries left mean ten different numbers.
            EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 10u) << c.level;
            EXPECT_GE(*std::min_element(shown.begin(), shown.end()), 0);
            EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 99);
        }
        // The rectangles read below are right only after a layout pass has placed the buttons.
        eng::LayoutGroup::layoutAll(*engine);
        std::vector<eng::Rect> rects;
        for (size_t i = 0; i < shown.size(); ++i) {
            const std::string n = std::to_string(shown[i]);
            eng::GameObject* button = find("number_" + n);
            ASSERT_NE(button, nullptr) << n;
            EXPECT_EQ(button->getComponent<eng::AudioSource>()->clip->name(), "Sounds/Numbers/" + n);
            // The model keeps the order of the buttons: entry i belongs to the i-th number shown.
            EXPECT_EQ(game->englishNumberModel[i].Number, shown[i]);
            EXPECT_EQ(game->englishNumberModel[i].Description, n);
            rects.push_back(eng::objectCanvasRect(*button));
        }
        EXPECT_NE(std::find(shown.begin(), shown.end(), asked()), shown.end()) << "the question is on screen";
        // Big enough for a small finger, on the screen, and apart from each other.
        for (size_t i = 0; i < rects.size(); ++i) {
            const eng::Rect& r = rects[i];
            EXPECT_GE(std::min(r.w, r.h), 140.0f);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1080 && r.y + r.h <= 1920) << shown[i];
            // Comparing with earlier buttons only takes each pair once and never a button with
            // itself.
            for (size_t j = 0; j < i; ++j) {
                const eng::Rect& o = rects[j];
                // Two rectangles are apart when one begins at or past the end of the other along
                // either axis, so buttons that just touch still pass.
                EXPECT_TRUE(r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h || o.y >= r.y + r.h)
                    << shown[i] << " overlaps " << shown[j];
            }
        }
    }
}

// At 60 frames a second, 55 and then 65 frames lie on either side of the one second mark. The
// speaker button adds the same clip to the voices once more and leaves both answer counters at
// zero.
TEST_F(EnglishNumbersSceneTest, TheFirstNumberIsHeardOneSecondInAndTheSpeakerSaysItAgain) {
    enter(3);
    frames(55);
    EXPECT_TRUE(voicesSaid().empty()) << "too early";
    frames(10);
    const std::string question = "Sounds/Numbers/" + std::to_string(asked());
    EXPECT_EQ(voicesSaid(), std::vector<std::string>{question});
    EXPECT_TRUE(game->audioSource->isPlaying());

    wait(1);
    tap("ReplayButton");
    EXPECT_EQ(voicesSaid(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(game->TrueAnwersCount + game->FailAnwersCount, 0) << "hearing again is no answer";
}

// The delay keeps the half second already run and stands still during the pause: 0.5 + 0.6 seconds
// of play pass the one second mark. A delay that began anew on resuming would still be silent
// here, and one that ran on would speak within the two paused seconds.
TEST_F(EnglishNumbersSceneTest, APauseBeforeTheFirstNumberHoldsItBack) {
    enter(2);
    wait(0.5f);
    inGame().PauseToogle();
    wait(2);
    EXPECT_TRUE(voicesSaid().empty());
    inGame().Resume();
    wait(0.6f);
    EXPECT_EQ(voicesSaid().size(), 1u);
}

// Recordings are compared by the bytes of their files, so a file copied under a second number
// leaves fewer than 100 entries in the set.
TEST_F(EnglishNumbersSceneTest, EveryNumberHasItsOwnReadableVoice) {
    eng::AudioSystem audio(false);
    std::set<std::string> recordings;
    for (int n = 0; n < 100; ++n) {
        eng::AudioClip* clip = audio.load("Sounds/Numbers/" + std::to_string(n));
        ASSERT_TRUE(clip->valid()) << n;
        EXPECT_GT(clip->duration(), 0.2f) << n;
        EXPECT_LT(clip->duration(), 2.0f) << n;
        recordings.insert(readFile(clip->file()));
    }
    EXPECT_EQ(recordings.size(), 100u) << "two numbers share a recording";
}

/// The game's assets with some number voices taken away or broken.
class DamagedVoices {
public:
    // Builds a temporary tree of links to the real assets. Sounds and Numbers are real directories
    // so that single voices can be left out, while everything beside them is linked whole. A
    // number in both sets ends up broken, not missing.
    DamagedVoices(const std::set<int>& missing, const std::set<int>& broken) : root_(freshTempDir("voices")) {
        // The real directory has to be read before the end of the constructor points the asset
        // path at the new tree.
        const fs::path from = eng::Paths::assetDir();
        fs::create_directories(root_ / "Sounds" / "Numbers");
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != "Sounds") fs::create_symlink(entry.path(), root_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(from / "Sounds"))
            if (entry.path().filename() != "Numbers") fs::create_symlink(entry.path(), root_ / "Sounds" / entry.path().filename());
        for (int n = 0; n < 100; ++n) {
            const std::string name = std::to_string(n) + ".ogg";
            // A broken voice is written as a plain file of its own. Writing through a link would
            // overwrite the real recording.
            if (broken.count(n)) std::ofstream(root_ / "Sounds" / "Numbers" / name) << "not a recording";
            else if (!missing.count(n)) fs::create_symlink(from / "Sounds" / "Numbers" / name, root_ / "Sounds" / "Numbers" / name);
        }
        eng::Paths::setAssetDir(root_.string());
    }
    // The asset path is turned away from the tree before the tree is deleted. Deleting removes the
    // links themselves and leaves the files they point to.
    ~DamagedVoices() {
        eng::Paths::setAssetDir("");
        fs::remove_all(root_);
    }

private:
    // The temporary directory, owned by this object and deleted with it.
    fs::path root_;
};

// Level 1 loses 3 by a missing file and 4 by an unreadable one, and level 2 loses all of 10 to 19.
// The damage is set up before the first level is entered, so no voice is loaded from the real
// assets by these runs.
TEST_F(EnglishNumbersSceneTest, ANumberWithoutAVoiceKeepsItsButtonButIsNeverAsked) {
    std::set<int> missing{3};
    for (int n = 10; n < 20; ++n) missing.insert(n);
    DamagedVoices voices(missing, {4});
    eng::LogCapture log;
    std::set<int> asks;
    for (int entry = 0; entry < 6; ++entry) {
        enter(1);
        ASSERT_EQ(shownNumbers().size(), 10u);
        ASSERT_NE(find("number_3"), nullptr);
        ASSERT_NE(find("number_4"), nullptr);
        // Seven right answers stop one short of the eighth that would end the run. Six entries
        // give 42 questions from the eight numbers that can be said, and six different ones are
        // enough to pass, since the draw is random.
        for (int k = 0; k < 7; ++k) {
            asks.insert(asked());
            answer(true);
        }
    }
    EXPECT_EQ(asks.count(3) + asks.count(4), 0u);
    EXPECT_GE(asks.size(), 6u);
    const auto errors = std::count_if(log.lines().begin(), log.lines().end(),
                                      [](const eng::Log::Line& l) { return l.level == eng::Log::Level::Error; });
    // Level 1 is entered six times, yet each bad voice is reported once and not again on later
    // entries.
    EXPECT_EQ(errors, 2) << "one line for each voice, once";
    EXPECT_TRUE(log.contains("Numbers/3.ogg"));
    EXPECT_TRUE(log.contains("Numbers/4.ogg"));

    // Tapping such a number is a plain wrong answer.
    enter(1);
    game->TaskOnClick(3);
    EXPECT_EQ(text("Heal"), "4");

    // A level none of whose numbers can be said asks nothing, and taps do nothing.
    log.clear();
    // Together with the cleared log this drops what level 1 left behind, so that the checks below
    // speak of level 2 alone.
    engine->audio().clearPlayLog();
    enter(2);
    EXPECT_EQ(shownNumbers().size(), 10u);
    EXPECT_EQ(log.count("English numbers: no number of this level can be said; nothing is asked"), 1);
    // Well past the second after which a first number would have been said.
    wait(1.5f);
    EXPECT_TRUE(voicesSaid().empty());
    // The argument is the number on the button and not its position: there are ten buttons, and 12
    // is one of this level's numbers.
    game->TaskOnClick(12);
    EXPECT_EQ(text("Heal"), "5");
    EXPECT_FALSE(GameManager::IsGameOver);
}

// Entering a level first makes a game chosen, which is then taken away before the scene is loaded
// again. The two frames give the change of scene time to happen.
TEST_F(EnglishNumbersSceneTest, WithoutAChosenGameTheSceneGoesToTheMainMenu) {
    enter(1);
    GameManager::ThisGameType.reset();
    load("EnglishNumbers");
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}

} // namespace
