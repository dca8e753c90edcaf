// Taps on the war game's answer buttons as a small child makes them: double and quintuple taps
// answer once, and what the buttons show between the tap and the next question.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/war/EnemyController.h"
#include "games/war/WarFixture.h"
#include "games/war/WarGameController.h"
#include "kit/AnswerFeedback.h"
#include "kit/AnswerMoment.h"
#include "kit/Palette.h"

namespace {

// Taps the war game's answer buttons in quick or awkward ways and checks that one question takes
// one answer. Each test starts from the same seeded addition question; taps are queued on a button
// and handled when frames run, so the number of frames between them sets how fast the child taps.
// A right answer shows in score and coins, a wrong one in an enemy told to attack. The answered
// question stays up with its colours until the next one appears, and tests compare labels and
// feedback on both sides of that change.
class WarAnswerMomentTest : public WarFixture {
protected:
    void SetUp() override {
        WarFixture::SetUp();
        // Seeded before the level is entered, so that the first question and the order of its
        // options are the same on each run.
        eng::Random::seed(11);
        enter(EnumOperationType::Plus, 1);
    }

    // The options are the labels, and the button that takes taps and colours is the parent of the
    // label.
    eng::GameObject& button(int i) const { return *game->Options[i]->gameObject().parent(); }
    AnswerFeedback& feedback(int i) const { return *button(i).getComponent<AnswerFeedback>(); }
    // Returns copies of the texts, so a list taken earlier still holds the old question after the
    // labels have changed.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (eng::Label* l : game->Options) out.push_back(l->text);
        return out;
    }
    /// `count` taps on button `i`, each pressed and lifted within one frame, `gap` frames apart.
    void taps(int i, int count, int gap) {
        for (int k = 0; k < count; ++k) {
            pushTap(button(i));
            // With a gap of 0 the taps pile up and one frame after the last handles them together.
            // With a gap of 3, five taps run 15 frames.
            if (gap > 0 || k == count - 1) frames(std::max(1, gap));
        }
    }
    /// Enemies asked to attack (a wrong answer asks one).
    int attacking() const {
        int n = 0;
        // Children without an animator are passed over, and an enemy counts when its attack value
        // is 2.
        for (auto& e : enemies->gameObject().children())
            if (auto* a = e->getComponent<eng::Animator>()) n += a->getInteger("attack") == 2;
        return n;
    }
};

// One pattern of repeated taps; a gap of 0 puts them all in the same frame.
struct TapBurst {
    int count;
    int gapFrames;
};
// The test library finds this by its name and uses it to describe the parameter in failure
// messages.
void PrintTo(const TapBurst& b, std::ostream* os) { *os << b.count << " taps " << b.gapFrames << " frames apart"; }

class WarRepeatedTapTest : public WarAnswerMomentTest, public ::testing::WithParamInterface<TapBurst> {};

// A second counted tap would show as 200 points or as an attack. The right option is looked up
// once, so the whole burst lands on the same button even if the question were to change. The
// checks after the next question catch a tap that was kept back and answered late.
TEST_P(WarRepeatedTapTest, ManyTapsOnTheRightOptionAnswerOnce) {
    const std::string question = game->questionDto.Question;
    const auto shown = labels();
    taps(option(true), GetParam().count, GetParam().gapFrames);
    EXPECT_EQ(game->scoreManager()->GetMemory(), 100) << "one right answer";
    EXPECT_EQ(game->coinManager()->GetMemory(), 5);
    EXPECT_FLOAT_EQ(game->LevelStatus->fillAmount(), 0.2f);
    EXPECT_EQ(attacking(), 0) << "no wrong answer";
    EXPECT_EQ(game->questionDto.Question, question) << "the answered question stays up";
    EXPECT_EQ(labels(), shown);
    nextQuestion();
    EXPECT_EQ(game->scoreManager()->GetMemory(), 100);
    EXPECT_EQ(attacking(), 0);
}

// Within one frame, and a tap every 3 frames: within 200 ms.
INSTANTIATE_TEST_SUITE_P(Bursts, WarRepeatedTapTest,
                         ::testing::Values(TapBurst{2, 0}, TapBurst{5, 0}, TapBurst{2, 3}, TapBurst{5, 3}),
                         [](const ::testing::TestParamInfo<TapBurst>& info) {
                             // Makes names such as 2TapsInOneFrame and 5TapsEvery3Frames. They
                             // hold letters and digits only, as test names may not contain spaces
                             // or most signs.
                             const TapBurst& b = info.param;
                             return std::to_string(b.count) + "Taps" +
                                    (b.gapFrames ? "Every" + std::to_string(b.gapFrames) + "Frames" : "InOneFrame");
                         });

// The press falls on the answered question and the lift on the new one. Button 0 may be right or
// wrong there, so both the score and the attacks are checked.
TEST_F(WarAnswerMomentTest, AFingerStillDownWhenTheNextQuestionShowsDoesNotAnswerIt) {
    taps(option(true), 1, 10);
    pushPress(button(0));
    frames(1);
    nextQuestion();
    frames(2);
    pushRelease(button(0));
    frames(1);
    EXPECT_FALSE(game->answerMoment->Busy()) << "the lift answered the question just shown";
    EXPECT_EQ(game->scoreManager()->GetMemory(), 100);
    EXPECT_EQ(attacking(), 0);
}

TEST_F(WarAnswerMomentTest, ARightAnswerTurnsGreenOnTheNumberTappedUntilTheNextQuestion) {
    const int right = option(true);
    const auto shown = labels();
    taps(right, 1, 1);
    EXPECT_EQ(feedback(right).shown(), 1);
    EXPECT_EQ(button(right).getComponent<eng::Image>()->color, Palette::Green);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(feedback(i).shown(), i == right ? 1 : 0) << "button " << i;
    frames(20);
    EXPECT_EQ(labels(), shown) << "the tapped button keeps its number";
    EXPECT_EQ(feedback(right).shown(), 1);
    nextQuestion();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(feedback(i).shown(), 0) << "button " << i;
    EXPECT_NE(labels(), shown);
}

TEST_F(WarAnswerMomentTest, AWrongAnswerShakesRedAndShowsTheRightOneInGreen) {
    const int right = option(true), wrong = option(false);
    const auto shown = labels();
    const float rest = eng::objectCanvasRect(button(wrong)).x;
    taps(wrong, 1, 1);
    EXPECT_EQ(feedback(wrong).shown(), -1);
    EXPECT_EQ(feedback(right).shown(), 1) << "the right answer is shown";
    EXPECT_EQ(button(wrong).getComponent<eng::Image>()->color, Palette::Red);
    float farthest = 0;
    for (int f = 0; f < 30; ++f) {
        frames(1);
        farthest = std::max(farthest, std::abs(eng::objectCanvasRect(button(wrong)).x - rest));
    }
    EXPECT_GT(farthest, 10) << "the wrong button shakes";
    EXPECT_FLOAT_EQ(eng::objectCanvasRect(button(wrong)).x, rest) << "and comes to rest";
    EXPECT_EQ(labels(), shown);
    EXPECT_EQ(feedback(right).shown(), 1);
    nextQuestion();
    EXPECT_EQ(feedback(wrong).shown(), 0);
    EXPECT_EQ(feedback(right).shown(), 0);
}

} // namespace
