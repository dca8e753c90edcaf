// The war game's rules: a question with four answers; a right answer pays 5 coins and 100
// points, fills a fifth of the progress bar and makes the hero fire; a wrong one makes an
// enemy fire. The fifth right answer ends the level run.
#pragma once
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "flow/MiniGameController.h"
#include "kit/DivisionLayout.h"
#include "questions/BaseQuestion.h"
#include "questions/QuestionDto.h"

namespace eng {
class Image;
class Label;
} // namespace eng
class AnswerMoment;
class EnemyController;
class Player;

class WarGameController : public MiniGameController {
public:
    /// Share of the level run done, 0 to 1, as the image's fill.
    eng::Image* LevelStatus = nullptr;
    eng::Label* TextQuestion = nullptr;
    /// The four answer labels; each one's parent object is its button.
    std::vector<eng::Label*> Options;
    /// The question generator of this level run (code).
    std::unique_ptr<BaseQuestion<QuestionDto>> Question;
    eng::Ref<Player> player;
    EnemyController* enemyController = nullptr;
    /// The question shown (code).
    QuestionDto questionDto;
    /// A division question's three boxes in TextQuestion (its template set by the layout).
    DivisionLayout division;
    /// Shown at the hero for two seconds after a right answer.
    eng::Template ScoreEffect;
    /// Holds the answered question on screen, judged, until the next one shows.
    AnswerMoment* answerMoment = nullptr;

    /// Makes the generator of the chosen game type's operation.
    void GenerateQuestionMap();
    /// Shows a new question and its four options (nothing once the run is over).
    void GenerateQuestion();
    /// Takes the answer on button `index` (0 to 3). Ignored after game over and while the last
    /// answer is still shown; while paused only the coin and score labels are written again.
    void CheckAnwers(int index);
    /// 3 while the hero was never hit and no answer was wrong, else 2: a wrong answer's shot
    /// is a hit on its way, even when the run ends before it lands or its enemy falls first.
    int StarCalcutur() const;
    /// Hands the run's end to the scene's IGameOver; only the first call of a run counts.
    void GameOver(bool IsFinish);

    void start() override;

private:
    /// Index of the right option of the question shown, -1 when none is.
    int rightOption() const;
    /// What follows the answer moment: the card emptied and the next question.
    void nextQuestion();
    int wrongAnswers_ = 0;
};
