// Statements and answers: true and false statements, right and wrong answers, answers while
// paused and right after a resume, the statement kept in sight after a right answer, the
// progress bar, the division layout, and taps while the panel closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/yesno/CarController.h"
#include "games/yesno/YesNoFixture.h"
#include "games/yesno/YesNoGameController.h"
#include "kit/AnswerFeedback.h"
#include "kit/DivisionLayout.h"
#include "kit/MathText.h"
#include "kit/Shake.h"
#include "questions/QuestionFactory.h"
#include "support/QuestionSolver.h"

namespace {

class YesNoAnswerTest : public YesNoFixture {
protected:
    int status() const { return game->AnwersOpenClose->getInteger("Status"); }
    std::string shown() const { return game->TextQuestion->text; }
    float bar() const { return game->bar->fillAmount(); }
    GameController& gc() { return *find("GameController")->getComponent<GameController>(); }

    /// The statement as the child reads it: the label, or the three boxes put back together.
    std::string statement() const {
        if (!game->division.clonedividedBy) return shown();
        const std::vector<std::string> b = boxes();
        return QuestionSolver::fromDivision(b[0], b[1], b[2]);
    }
    /// The texts of the three boxes of a division statement.
    std::vector<std::string> boxes() const {
        const DivisionLayout& d = game->division;
        return {d.dividedBy_1->text, d.dividedBy_2->text, d.dividedBy_3->text};
    }
};

TEST_F(YesNoAnswerTest, StatementsAreTrueOrFalseAboutHalfTheTimeAndSayWhatTheyClaim) {
    enter(EnumOperationType::Plus, 25);
    int trueOnes = 0;
    for (int i = 0; i < 200; ++i) {
        ask();
        // Copied before the answer is given, because a right answer empties the label.
        const std::string s = shown();
        ASSERT_EQ(s.find('?'), std::string::npos) << s;
        auto holds = QuestionSolver::holds(s);
        ASSERT_TRUE(holds.has_value()) << s;
        EXPECT_EQ(*holds, game->questionDto.Anwers == 1) << s;
        trueOnes += game->questionDto.Anwers;
        answer(true);
    }
    // With even odds 200 draws give about 100 true ones with a standard deviation near 7, so both
    // limits lie more than four deviations out and chance alone hardly reaches them.
    EXPECT_GT(trueOnes, 70);
    EXPECT_LT(trueOnes, 130);
}

TEST_F(YesNoAnswerTest, AStatementShowsTheAnswerOrTheFirstOptionThatIsNotTheAnswer) {
    enter(EnumOperationType::Multiply, 12);
    int falseOnes = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // The same draws as the game's give the question before its "?" is filled in.
        eng::Random::seed(seed);
        const QuestionDto raw = QuestionFactory::Make(EnumOperationType::Multiply)->GenerateQuestion(12, 100);
        // Seeding again rewinds the generator, so ask() repeats the draws behind `raw`. Comparing
        // the options first stops the test if the two sequences have drifted apart; the texts
        // below would then belong to different questions.
        eng::Random::seed(seed);
        ask();
        ASSERT_EQ(game->questionDto.Options, raw.Options);
        std::string filled = raw.CharAnwers();
        if (game->questionDto.Anwers == 0) {
            ++falseOnes;
            // A false statement takes the first differing option: with the answer "12" and the
            // options "12", "10", "14" the loop passes over "12" and stops at "10".
            for (const std::string& o : raw.Options)
                if (o != raw.CharAnwers()) {
                    filled = o;
                    break;
                }
        }
        std::string expected = raw.Question;
        // Swaps the single "?" for the whole option. The raw question has to contain one, since
        // replace() throws when find() has returned npos.
        expected.replace(expected.find('?'), 1, filled);
        EXPECT_EQ(shown(), MathText::shown(expected)) << "seed " << seed;
        EXPECT_NE(shown().find("\xC3\x97"), std::string::npos) << "drawn with the times sign";
        answer(true);
    }
    // Both kinds must have come up in the 20 seeds, or one way of filling the "?" went unchecked.
    EXPECT_GT(falseOnes, 0);
    EXPECT_LT(falseOnes, 20);
}

TEST_F(YesNoAnswerTest, ARightAnswerScoresAndGivesAKeyAWrongOneNeither) {
    enter();
    struct Case {
        bool right;
        int score;
        bool key;
    };
    for (const Case& c : {Case{false, 0, false}, Case{true, 100, true}, Case{true, 200, true}, Case{false, 200, true}}) {
        ask();
        EXPECT_EQ(status(), 1);
        EXPECT_TRUE(game->QuestionAnimation->activeSelf());
        answer(c.right);
        EXPECT_EQ(status(), c.right ? 2 : 0) << "a wrong answer closes the panel, a right one keeps it down";
        EXPECT_FALSE(game->panelOpen()) << "either way it takes no second answer";
        EXPECT_EQ(game->scoreManager()->GetMemory(), c.score);
        EXPECT_EQ(find("ScoreText")->getComponent<eng::Label>()->text, std::to_string(c.score));
        EXPECT_EQ(car->hasKey, c.key) << "a wrong answer takes no key away, it gives none";
        EXPECT_EQ(car->keyIndicator()->activeSelf(), c.key);
        EXPECT_EQ(game->QuestionAnimation->activeSelf(), !c.right) << "waits on until a right answer";
    }
}

TEST_F(YesNoAnswerTest, AStatementAnsweredRightStaysInSightWithATickUntilTheNextSign) {
    auto asking = [this] {
        return std::vector<bool>{game->QuestionCaption->activeSelf(), !game->QuestionTick->activeSelf(),
                                 game->Options[0]->gameObject().parent()->activeSelf(),
                                 game->Options[1]->gameObject().parent()->activeSelf()};
    };
    const std::vector<bool> all(4, true), none(4, false);
    const std::string unequal = "\xE2\x89\xA0";
    struct Case {
        EnumOperationType op;
        bool truth;
    };
    const Case cases[] = {{EnumOperationType::Plus, true},
                          {EnumOperationType::Plus, false},
                          {EnumOperationType::DividedBy, true},
                          {EnumOperationType::DividedBy, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.truth ? "true " : "false ") + (c.op == EnumOperationType::Plus ? "sum" : "division"));
        enter(c.op, 12);
        for (int i = 0; i < 50 && (i == 0 || game->questionDto.Anwers != (c.truth ? 1 : 0)); ++i) ask();
        ASSERT_EQ(game->questionDto.Anwers, c.truth ? 1 : 0);
        wait(0.5f);
        const bool division = c.op == EnumOperationType::DividedBy;
        auto texts = [&] {
            return division ? boxes() : std::vector<std::string>{shown()};
        };
        std::vector<std::string> expected = texts();
        // What the child found: a false statement shows "≠" for its "=".
        if (!c.truth && division) expected[2] = unequal + expected[2];
        if (!c.truth && !division) expected[0].replace(expected[0].find('='), 1, unequal);
        const eng::Vec2 down = find("AnswerPanel")->position();
        answer(true);
        wait(3);
        EXPECT_EQ(texts(), expected) << "the statement, not an empty box";
        EXPECT_EQ(find("AnswerPanel")->position(), down) << "the panel stays where it was";
        EXPECT_EQ(asking(), none) << "a tick in place of the caption and the buttons";

        ask();
        EXPECT_EQ(asking(), all) << "the next sign asks again";
        EXPECT_EQ(statement().find(unequal), std::string::npos);
        wait(0.5f);
        EXPECT_TRUE(game->panelOpen());
    }
}

TEST_F(YesNoAnswerTest, ATapThatResumesTheGameIsNotAnAnswerNorIsOneRightAfterIt) {
    enter();
    ask();
    wait(0.5f);
    const std::string right = game->questionDto.Anwers == 1 ? "TrueButton" : "FalseButton";
    tap("PauseButton");
    ASSERT_EQ(engine->time().timeScale(), 0);
    // A double tap on "Devam et": its second tap lands on the answer panel under it.
    tap("ResumeButton");
    ASSERT_EQ(engine->time().timeScale(), 1);
    tap(right);
    EXPECT_EQ(game->scoreManager()->GetMemory(), 0);
    EXPECT_TRUE(game->panelOpen());
    wait(0.3f);
    tap(right);
    EXPECT_EQ(game->scoreManager()->GetMemory(), 0) << "still within the answer moment's length";
    wait(0.5f);
    tap(right);
    EXPECT_EQ(game->scoreManager()->GetMemory(), 100) << "then answers count again";
}

TEST_F(YesNoAnswerTest, TheTappedButtonLightsUpAndAfterAWrongAnswerTheRightOneDoesToo) {
    enter();
    auto feedback = [this](int index) {
        // `Options` is indexed by the answer it stands for, 0 for false and 1 for true, and the
        // feedback component sits on the option's parent object.
        return game->Options[index]->gameObject().parent()->getComponent<AnswerFeedback>();
    };
    ask();
    const int truth = game->questionDto.Anwers;
    // With a true statement this submits 0, so button 0 turns red and button 1 green; with a false
    // one the two swap.
    answer(false);
    EXPECT_EQ(feedback(1 - truth)->shown(), -1) << "the tapped one is red";
    EXPECT_EQ(feedback(truth)->shown(), 1) << "the right one is green";
    EXPECT_TRUE(feedback(1 - truth)->getComponent<Shake>()->playing()) << "and shakes";
}

TEST_F(YesNoAnswerTest, WhilePausedAnAnswerScoresNothingButThePanelStillCloses) {
    enter();
    ask();
    gc().PauseToogle();
    for (bool right : {true, false}) {
        // The answer before has left Status at 0. Setting it back to 1 makes the second round
        // prove that its own answer closes the panel.
        game->AnwersOpenClose->setInteger("Status", 1);
        answer(right);
        EXPECT_EQ(status(), 0);
        EXPECT_EQ(game->scoreManager()->GetMemory(), 0);
        EXPECT_FALSE(car->hasKey);
    }
    // The panel's motion runs on real time: it leaves while the game stands still.
    wait(1);
    EXPECT_EQ(game->AnwersOpenClose->currentState(), "Closed");
}

TEST_F(YesNoAnswerTest, TapsWhileThePanelClosesAreNotAnswers) {
    enter();
    ask();
    const int truth = game->questionDto.Anwers;
    const std::string button = truth == 1 ? "TrueButton" : "FalseButton";
    // These taps go through the buttons instead of calling CheckAnwers, so the panel's state
    // decides whether they count. If the second one counted too, the score would not stop at 100.
    tap(button);
    tap(button);
    EXPECT_EQ(game->scoreManager()->GetMemory(), 100) << "one answer counted";
    ask();
    tap(truth == 1 ? "TrueButton" : "FalseButton");
    EXPECT_EQ(game->scoreManager()->GetMemory(), 100) << "the panel had not opened yet: the tap missed it";
    // Gives the panel time to open. The statement is still the one from the second ask(), as the
    // missed tap did not answer it, so its truth is read from the controller here.
    wait(0.5f);
    tap(game->questionDto.Anwers == 1 ? "TrueButton" : "FalseButton");
    EXPECT_EQ(game->scoreManager()->GetMemory(), 200);
}

TEST_F(YesNoAnswerTest, EachQuestionLowersTheBarByAFifth) {
    enter();
    EXPECT_FLOAT_EQ(bar(), 1);
    for (int i = 1; i <= 6; ++i) {
        ask();
        answer(i % 2 == 0);
        // Odd rounds are answered wrong and even ones right, so the bar must fall either way.
        // Round 5 reaches 0, and round 6 would give -0.2 but stays at 0.
        EXPECT_NEAR(bar(), std::max(0.0f, 1 - 0.2f * static_cast<float>(i)), 1e-5f) << "after question " << i;
    }
}

TEST_F(YesNoAnswerTest, EveryDivisionStatementFillsItsThreeBoxesNegativeNumbersAndAll) {
    // Level 1's false statements often show a negative wrong option, in any of the three places.
    enter(EnumOperationType::DividedBy, 1);
    int negative = 0;
    for (int i = 0; i < 200; ++i) {
        ask();
        for (const std::string& b : boxes()) EXPECT_FALSE(b.empty()) << game->questionDto.Question;
        negative += game->questionDto.Question.find("--") != std::string::npos ||
                    game->questionDto.Question.find("=-") != std::string::npos || game->questionDto.Question[0] == '-';
        EXPECT_EQ(QuestionSolver::holds(statement()), game->questionDto.Anwers == 1)
            << game->questionDto.Question << " shown as " << statement();
    }
    EXPECT_GT(negative, 0);
}

TEST_F(YesNoAnswerTest, DivisionStatementsStandInThreeBoxesThatGoWithTheNextAnswerOrQuestion) {
    enter(EnumOperationType::DividedBy, 30);
    ask();
    ASSERT_TRUE(game->division.clonedividedBy);
    EXPECT_EQ(game->division.clonedividedBy->parent(), &game->TextQuestion->gameObject());
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(game->division.dividedBy_3->text.find('='), std::string::npos) << "the result box shows the result alone";
    EXPECT_EQ(QuestionSolver::holds(statement()), game->questionDto.Anwers == 1) << statement();
    answer(false);
    frames(1);
    EXPECT_FALSE(game->division.clonedividedBy);
    EXPECT_EQ(count("dividedBy"), 0);

    // A second trigger while a statement is open replaces its boxes.
    ask();
    ask();
    frames(1);
    EXPECT_EQ(count("dividedBy"), 1);
}
} // namespace
