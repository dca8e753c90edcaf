// The bubble game's calculations: operation and digit in either order, replacements, the four
// operations on whole numbers, and the calculations it refuses; what the touched bubble and the
// calculation line do.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Label.h"
#include "games/bubble/BubbleArithmetic.h"
#include "games/bubble/BubbleFixture.h"
#include "games/bubble/BubbleGameManager.h"
#include "games/bubble/CalculationCues.h"
#include "kit/AnswerFeedback.h"

namespace {

using Op = EnumOperationType;

TEST(BubbleArithmeticTest, FourOperationsOnWholeNumbersWithinTheLimit) {
    struct Case {
        Op op;
        int a, b;
        std::optional<int> expected;
    };
    // The limit itself is allowed in both directions: L - 1 plus 1 gives L, while L plus 1 and -L
    // minus 1 give no result. Division drops the fraction towards zero, so -7 / 2 is -3 and not
    // -4. In the last multiplication -L / 9 is cut the same way, which keeps the product inside
    // the limit.
    const int L = BubbleArithmetic::Limit;
    const Case cases[] = {
        {Op::Plus, 7, 3, 10},      {Op::Minus, 3, 7, -4},      {Op::Multiply, -7, 3, -21},
        {Op::DividedBy, 7, 2, 3},  {Op::DividedBy, -7, 2, -3}, {Op::DividedBy, 0, 5, 0},
        {Op::DividedBy, 7, 0, {}}, {Op::Multiply, L, 2, {}},   {Op::Plus, L - 1, 1, L},
        {Op::Plus, L, 1, {}},      {Op::Minus, -L, 1, {}},     {Op::Multiply, -L / 9, 9, -(L / 9) * 9},
        {Op::Mixed, 7, 3, {}},
    };
    // An empty `expected` stands for a refused calculation, so division by zero, leaving the limit
    // and an operation that is none of the four all compare equal to it.
    for (const Case& c : cases)
        EXPECT_EQ(BubbleArithmetic::Apply(c.op, c.a, c.b), c.expected) << toString(c.op) << " " << c.a << " " << c.b;
    EXPECT_EQ(BubbleArithmetic::Sign(Op::Plus) + BubbleArithmetic::Sign(Op::Minus) +
                  BubbleArithmetic::Sign(Op::Multiply) + BubbleArithmetic::Sign(Op::DividedBy),
              "+-X/");
}

class BubbleRulesTest : public BubbleFixture {};

// Each case starts from its own number in the same scene. The current number is the left operand
// whichever bubble comes first: 7 with digit 4 and then minus gives 7 - 4 = 3. After a calculation
// both slots go back to "."; after a refused one only the digit is dropped, so "/ 0" leaves the
// division sign waiting, and a following 7 gives 7 / 7 = 1.
TEST_F(BubbleRulesTest, OperationAndDigitInEitherOrderApplyAtOnce) {
    struct Case {
        const char* what;
        int start;
        std::vector<BubbleKind> touches;
        int current;
        const char* operation;
        const char* second;
        bool refused;
    };
    const Case cases[] = {
        {"times 3", 7, {op(Op::Multiply), digit(3)}, 21, ".", ".", false},
        {"digit first", 7, {digit(4), op(Op::Minus)}, 3, ".", ".", false},
        {"a second digit replaces the first", 7, {digit(3), digit(5), op(Op::Plus)}, 12, ".", ".", false},
        {"a second operation replaces the first", 7, {op(Op::Plus), op(Op::Multiply), digit(3)}, 21, ".", ".", false},
        {"an operation waits for its digit", 7, {op(Op::DividedBy)}, 7, "\xC3\xB7", ".", false},
        {"a digit waits for its operation", 7, {digit(8)}, 7, ".", "8", false},
        {"7 / 2", 7, {op(Op::DividedBy), digit(2)}, 3, ".", ".", false},
        {"-7 / 2", -7, {op(Op::DividedBy), digit(2)}, -3, ".", ".", false},
        {"/ 0 is refused", 7, {op(Op::DividedBy), digit(0)}, 7, "\xC3\xB7", ".", true},
        {"0 then / is refused", 7, {digit(0), op(Op::DividedBy)}, 7, "\xC3\xB7", ".", true},
        {"the operation stays for the next digit", 7, {op(Op::DividedBy), digit(0), digit(7)}, 1, ".", ".", true},
        {"leaving the limit is refused", 999999, {op(Op::Multiply), digit(2)}, 999999, "\xC3\x97", ".", true},
        {"the limit itself is fine", 999999, {op(Op::Plus), digit(1)}, 1000000, ".", ".", false},
    };
    enter();
    AnswerFeedback* line = game->cues->LineFeedback;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No case arrives at 5000, so the goal is never reached and cannot lock the run halfway
        // through the table.
        setNumbers(c.start, 5000);
        wait(0.5f); // the last case's red flash has faded
        std::vector<eng::Ref<eng::GameObject>> touched;
        // The touches follow one another a frame apart, so a red flash from an early refusal is
        // still showing at the checks. That is why the case ending in 7 / 7 = 1 also expects -1.
        for (BubbleKind k : c.touches) touched.push_back(touch(k));
        EXPECT_EQ(text("SourceText"), std::to_string(c.current));
        EXPECT_EQ(text("FirstText"), std::to_string(c.current));
        EXPECT_EQ(text("OperationText"), c.operation);
        EXPECT_EQ(text("SecondText"), c.second);
        EXPECT_EQ(text("ResultText"), "?");
        EXPECT_EQ(line->shown(), c.refused ? -1 : 0);
        // A burst bubble is only gone once a frame has run, so its link is checked after this
        // step.
        frames(1);
        for (const auto& bubble : touched) EXPECT_FALSE(bubble) << "a touched bubble bursts";
    }
}

// 7 x 3 = 21 passes the goal without touching it, so no stars yet; 21 - 1 = 20 hits it exactly.
// The clock has barely moved by then, which gives the full three stars.
TEST_F(BubbleRulesTest, SevenToTwentyByTimesThreeThenMinusOneReachesTheGoalWithThreeStars) {
    enter();
    setNumbers(7, 20);
    touch(op(Op::Multiply));
    touch(digit(3));
    EXPECT_EQ(text("SourceText"), "21");
    EXPECT_EQ(game->starCount, 0);
    touch(op(Op::Minus));
    touch(digit(1));
    EXPECT_EQ(text("SourceText"), "20");
    EXPECT_EQ(game->starCount, 3);
    // The flying labels live on objects named "Canvas", and only a few frames have passed since
    // the first calculation, so both are still there.
    EXPECT_EQ(count("Canvas"), 2) << "a flying label for each calculation";
    EXPECT_EQ(game->cues->GoalFeedback->shown(), 1);
}

// The faces carry their own signs for minus, times and divide, different from the plain "-", "X"
// and "/" that BubbleArithmetic::Sign returns.
TEST_F(BubbleRulesTest, OperationBubblesShowTheSignsAsAChildReadsThem) {
    enter();
    const std::pair<Op, const char*> cases[] = {
        {Op::Plus, "+"}, {Op::Minus, "\xE2\x88\x92"}, {Op::Multiply, "\xC3\x97"}, {Op::DividedBy, "\xC3\xB7"}};
    for (const auto& [o, sign] : cases) {
        eng::GameObject* face = make(op(o)).findPath("BubbleCanvas/BubbleText");
        ASSERT_TRUE(face) << toString(o);
        EXPECT_EQ(face->getComponent<eng::Label>()->text, sign) << toString(o);
    }
}

// Unlike the other rules tests, this one sends real pointer presses, so position, size and
// covering panels matter.
TEST_F(BubbleRulesTest, APressOnABubbleTakesItAndPressesBesideItOrOnAPanelDoNothing) {
    enter();
    setNumbers(7, 20);
    eng::GameObject& seven = make(digit(7));
    eng::GameObject& plus = make(op(Op::Plus));
    // Held still: one where bubbles fly, one under the goal's card.
    seven.setPosition({-2, -1});
    plus.setPosition({2.85f, 6.4f});
    // A bubble at rest is not brought up to the least speed, so zero velocity keeps both where the
    // presses expect them.
    for (eng::GameObject* o : {&seven, &plus}) o->getComponent<eng::Rigidbody2D>()->setVelocity({0, 0});
    eng::Ref<eng::GameObject> sevenLink(&seven), plusLink(&plus);
    frames(1);

    // One world unit is 100 canvas units from the centre (540, 960), with y running downwards, so
    // world (-2, -1) is canvas (340, 1060). The press lands at x = 460, which is 120 from the
    // centre and well outside the radius of 45.
    const eng::Vec2 beside{540 - 200 + 120, 960 + 100}; // the 7 is at (340, 1060), 90 across
    engine->input().pushPointerDown(beside);
    frames(1);
    engine->input().pushPointerUp(beside);
    frames(1);
    EXPECT_EQ(text("SecondText"), ".");
    tap("DestinationCard");
    EXPECT_EQ(text("OperationText"), ".");
    EXPECT_TRUE(plusLink) << "the card took the press";
    tap("Bubble_7");
    EXPECT_EQ(text("SecondText"), "7");
    EXPECT_FALSE(sevenLink);
}

// Pause and lock are tried one at a time: the time scale is back at 1 before the lock is set, so
// each has to stop the touch by itself.
TEST_F(BubbleRulesTest, TouchesAreIgnoredWhilePausedAndAfterTheRun) {
    enter();
    setNumbers(7, 20);
    engine->time().setTimeScale(0);
    eng::Ref<eng::GameObject> paused = touch(digit(3));
    EXPECT_EQ(text("SecondText"), ".");
    engine->time().setTimeScale(1);
    game->IsLock = true;
    eng::Ref<eng::GameObject> locked = touch(digit(3));
    frames(1);
    EXPECT_EQ(text("SecondText"), ".");
    EXPECT_TRUE(paused && locked) << "an ignored touch bursts nothing";
}

TEST_F(BubbleRulesTest, WithoutAChosenGameNothingIsSetUpAndTouchesAreIgnored) {
    // Loads the scene without enter, so no game type or level is chosen and `game` has to be
    // fetched by hand.
    load("Bubble");
    game = find("BubbleGameManager")->getComponent<BubbleGameManager>();
    // The in-game controller has asked for the main menu; until the next frame the scene is here.
    eng::GameObject* bubble = game->MakeBubble(Op::Plus);
    // The bubble comes from MakeBubble and not from the fixture's make, which would step a frame
    // and let the main menu replace the scene before the touch.
    ASSERT_NE(bubble, nullptr);
    game->touchBall(*bubble->getComponent<eng::Collider2D>());
    EXPECT_EQ(text("SourceText"), "");
    EXPECT_EQ(text("OperationText"), "");
    EXPECT_FALSE(bubble->isDestroyed());
    frames(1);
    EXPECT_EQ(activeScene(), "MainMenu");
}

} // namespace
