// What one answer does to the question card and the enemy line: the division layout's life,
// the enemy check after every answer, and a wrong answer with the field empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "games/war/EnemyController.h"
#include "games/war/Player.h"
#include "games/war/WarFixture.h"
#include "games/war/WarGameController.h"
#include "kit/MathText.h"
#include "questions/DividedBy.h"

namespace {

class WarAnswerTest : public WarFixture {
protected:
    void expectDivisionShown() {
        ASSERT_NE(game->division.clonedividedBy, nullptr);
        EXPECT_EQ(game->division.clonedividedBy->parent(), &game->TextQuestion->gameObject());
        EXPECT_EQ(game->TextQuestion->text, "") << "the boxes stand in for the question text";
        auto expected = DividedBy::splitDivision(game->questionDto.Question);
        expected[2].erase(0, expected[2].rfind('=', 0) == 0 ? 1 : 0); // the result box shows "?" or the number
        const char* names[] = {"1", "2", "3"};
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* box = game->division.clonedividedBy->findChild(names[i]);
            ASSERT_NE(box, nullptr) << names[i];
            EXPECT_EQ(box->getComponent<eng::Label>()->text, MathText::shown(expected[i])) << names[i];
        }
    }

    // The list of children is walked while its members are destroyed, which relies on destroy()
    // leaving the list alone until the next frame. The frame stepped afterwards brings the count
    // down to 0.
    void emptyTheField() {
        for (auto& child : enemies->gameObject().children()) engine->destroy(*child);
        frames(1);
        ASSERT_EQ(enemies->EnemyCount(), 0);
    }
};

TEST_F(WarAnswerTest, DivisionShowsThreeBoxesAndEachAnswerReplacesThem) {
    enter(EnumOperationType::DividedBy, 30);
    expectDivisionShown();
    eng::GameObject* first = game->division.clonedividedBy.get();
    int firstSeen = count("dividedBy");
    EXPECT_EQ(firstSeen, 1);

    answer(false);
    nextQuestion();
    frames(1);
    EXPECT_EQ(count("dividedBy"), 1) << "the old boxes are gone, the new question has its own";
    EXPECT_NE(game->division.clonedividedBy, first);
    expectDivisionShown();
}

TEST_F(WarAnswerTest, MixedShowsBoxesOnlyForItsDivisionQuestions) {
    enter(EnumOperationType::Mixed, 20);
    bool sawDivision = false, sawOther = false;
    for (int i = 0; i < 40 && !(sawDivision && sawOther) && !GameManager::IsGameOver; ++i) {
        if (game->questionDto.OperationType == EnumOperationType::DividedBy) {
            sawDivision = true;
            expectDivisionShown();
        } else {
            sawOther = true;
            EXPECT_EQ(game->division.clonedividedBy, nullptr);
            EXPECT_EQ(game->TextQuestion->text, MathText::shown(game->questionDto.Question));
        }
        // Wrong answers keep the run going; settling lets the shots land so the hero stays alive.
        answer(false);
        frames(1);
        if (i % 3 == 2) settle();
        if (!player()) break;
    }
    EXPECT_TRUE(sawDivision);
    EXPECT_TRUE(sawOther);
}

TEST_F(WarAnswerTest, TheCardShowsTheSignsAChildReadsWhileTheQuestionKeepsItsOwnForm) {
    enter(EnumOperationType::Multiply, 12);
    ASSERT_NE(game->questionDto.Question.find('X'), std::string::npos);
    // The two escaped bytes are the UTF-8 form of the multiplication sign. It is looked for with a
    // space on either side, as it stands between the numbers.
    EXPECT_NE(game->TextQuestion->text.find(" \xC3\x97 "), std::string::npos) << game->TextQuestion->text;
    EXPECT_EQ(game->TextQuestion->text.find('X'), std::string::npos);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game->Options[i]->text, MathText::shown(game->questionDto.Options[i]));
    answer(true);
    // option() picks the index by comparing the record's own strings, so the changed signs on the
    // labels play no part in which answer counts as right.
    EXPECT_EQ(game->scoreManager()->GetMemory(), 100) << "judged on the record's options";
}

TEST_F(WarAnswerTest, NoEnemyIsAddedAfterAnAnswerWhileThreeOrMoreStand) {
    enter(EnumOperationType::Plus, 5);
    while (enemies->EnemyCount() < 3) enemies->CreateEnemy();
    frames(1);
    for (bool right : {false, true}) {
        // Read again for each answer. No frame runs between the judging and the comparison, so a
        // shot fired by this answer has no time to take an enemy.
        const int before = enemies->EnemyCount();
        answer(right);
        EXPECT_EQ(enemies->EnemyCount(), before) << (right ? "right" : "wrong") << " answer";
    }
    // With two left, the answer brings a third.
    settle();
    // Settling can leave more or fewer than two, so one loop removes and the next one adds. The
    // frame after each removal lets the list catch up; without it back() could give the same enemy
    // again.
    while (enemies->EnemyCount() > 2) {
        engine->destroy(*enemies->gameObject().children().back());
        frames(1);
    }
    while (enemies->EnemyCount() < 2) enemies->CreateEnemy();
    answer(false);
    EXPECT_EQ(enemies->EnemyCount(), 3);
}

TEST_F(WarAnswerTest, AWrongAnswerWithTheFieldEmptyStillBringsAnEnemyItsShotAndTheNextQuestion) {
    enter(EnumOperationType::Minus, 8);
    emptyTheField();
    const std::string question = game->questionDto.Question;
    // Copied like the question text, because the record will hold the next question by the time
    // they are compared.
    const auto options = game->questionDto.Options;
    answer(false);
    EXPECT_GE(enemies->EnemyCount(), 1);
    nextQuestion();
    // A new question may repeat the old text or the old options by chance, so a difference in
    // either one is enough.
    EXPECT_TRUE(game->questionDto.Question != question || game->questionDto.Options != options)
        << "a new question follows";
    EXPECT_EQ(game->TextQuestion->text, MathText::shown(game->questionDto.Question));
    ASSERT_TRUE(until([this] { return player() && player()->InstantHeal() == 4; })) << "the newcomer fires";
}

TEST_F(WarAnswerTest, TheSameFiringMotionAskedForAgainWhilePlayingFiresAgain) {
    enter(EnumOperationType::Plus, 5);
    emptyTheField();
    // With the field empty the shots fly on to the screen edge, so they can be counted.
    player()->BeforeFire1();
    // Ten frames are short enough for the first shot to be still in flight when the second joins
    // it, hence the count of 2 further down.
    frames(10); // its one shot has left
    ASSERT_EQ(flyingBullets(), 1);
    player()->BeforeFire1();
    frames(10);
    EXPECT_EQ(flyingBullets(), 2);
    settle();
    // settle() looks at the bullets and the condition value, not at the animator's state, so the
    // return to Idle is checked here.
    EXPECT_EQ(playerAnimator()->currentState(), "Idle");
}

} // namespace
