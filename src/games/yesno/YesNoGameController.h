// The road game's rules: a true-or-false statement at each question trigger, a key for a right
// answer, coins and score of the run, and the end at the finish or at a crash.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "flow/MiniGameController.h"
#include "games/yesno/ICarEvents.h"
#include "kit/DivisionLayout.h"
#include "questions/BaseQuestion.h"
#include "questions/QuestionDto.h"

namespace eng {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Label;
} // namespace eng
class AnswerMoment;
class CarController;

class YesNoGameController : public MiniGameController, public ICarEvents {
public:
    eng::Label* TextQuestion = nullptr;
    /// The question generator of this level run (code).
    std::unique_ptr<BaseQuestion<QuestionDto>> Question;
    /// The car's object.
    eng::GameObject* player = nullptr;
    /// The statement shown (code): Question holds it with the "?" filled in, Anwers its truth
    /// (1 true, 0 false).
    QuestionDto questionDto;
    /// A division statement's three boxes in TextQuestion (its template set by the layout).
    DivisionLayout division;
    /// The car's controller, taken from `player` (code).
    CarController* carController = nullptr;
    /// The two answer labels, each the child of its button: 0 calls the statement false, 1 true.
    std::vector<eng::Label*> Options;
    /// The answer panel's animator; its integer "Status" is 1 while open, 0 while closed, and
    /// 2 while it stays down with a statement answered right until the next sign.
    eng::Animator* AnwersOpenClose = nullptr;
    /// The panel's "Doğru mu?" caption, and the tick that stands in its place once the
    /// statement was answered right.
    eng::GameObject* QuestionCaption = nullptr;
    eng::GameObject* QuestionTick = nullptr;
    /// Shown while a question waits for its right answer.
    eng::GameObject* QuestionAnimation = nullptr;
    /// Questions left, as a fill from 1 down to 0.
    eng::Image* bar = nullptr;
    /// The moment after an answer: the judged buttons' colours while the panel leaves, and no
    /// further taps.
    AnswerMoment* answerMoment = nullptr;
    /// Where the answer sounds play, and the two sounds.
    eng::AudioSource* AnswerSound = nullptr;
    eng::AudioClip* RightSound = nullptr;
    eng::AudioClip* WrongSound = nullptr;

    static constexpr int kScorePerAnswer = 100;
    static constexpr float kBarPerQuestion = 0.2f;

    /// Makes the generator of the chosen game type's operation.
    void GenerateQuestionMap();
    /// Draws a statement, true or false with equal chance, and opens the answer panel.
    void GenerateQuestion();
    /// Takes the answer `index` (0 false, 1 true). A right one scores and gives the car a key;
    /// nothing is taken while paused, but the panel closes all the same.
    void CheckAnwers(int index);
    /// 3 stars for more than 90 % of the map's coins, 2 for more than half, else 1.
    int StarCalcutur();
    /// The finish: the run's stars, score and coins to the result screen (once per run).
    void GameOver(bool IsFinish);
    /// The answer panel is open and takes an answer.
    bool panelOpen() const;
    /// A tap on an answer button now is not taken: the game was resumed less than the answer
    /// moment's length ago (the pause menu's "Devam et" lies over the answer buttons, so the
    /// second tap of a double tap on it would answer unseen).
    bool justResumed() const;

    static constexpr int kPanelClosed = 0, kPanelOpen = 1, kPanelAnswered = 2;

    /// What the car meets: a coin of the run, a statement, the finish, the end without stars.
    void CoinTaken() override;
    void QuestionReached() override;
    void FinishReached() override;
    void Crashed() override;

    void start() override;
    void update() override;

private:
    /// Shows the answer buttons and the caption (a new statement) or the tick alone.
    void showAsking(bool asking);
    /// What the child sees and hears the moment an answer is judged.
    void showAnswer(int index, bool right);
    /// The statement shown with "≠" for its "=" (the division layout: before its result).
    void markUnequal();

    float lastTimeScale_ = 1;
    double quietUntil_ = 0;
};
