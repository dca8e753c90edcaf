// The war game's question flow, answers, enemies and end of the level run.
#include "games/war/WarGameController.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "games/war/EnemyController.h"
#include "games/war/Player.h"
#include "kit/AnswerMoment.h"
#include "kit/MathText.h"
#include "questions/QuestionFactory.h"

namespace {
// Runs the loop of question, answer and reaction. After the checks in start(), a generator is made
// and fills questionDto, which is both what the labels show and what answers are judged against
// until the next question replaces it. CheckAnwers() pays or punishes, tops up the enemies and
// hands over to the answer moment, whose callback clears the card and asks again. The run is won
// when the progress image is full.
constexpr int kCoinsPerAnswer = 5;
constexpr int kScorePerAnswer = 100;
// Five right answers take the fill through 0.2, 0.4, 0.6 and 0.8 to 1.
constexpr float kProgressPerAnswer = 0.2f;
constexpr float kScoreEffectSeconds = 2.0f;
} // namespace

void WarGameController::start() {
    findGameOver();
    const bool linked = eng::LinkCheck(*this)
                            .need("LevelStatus", LevelStatus)
                            .need("TextQuestion", TextQuestion)
                            .need("Options", Options)
                            .need("player", player)
                            .need("enemyController", enemyController)
                            .need("division.dividedBy", division.dividedBy)
                            .need("GameOverobj", GameOverobj)
                            .need("ScoreEffect", ScoreEffect)
                            .need("answerMoment", answerMoment)
                            .need("CoinController", coinManager())
                            .need("ScoreController", scoreManager())
                            .ok();
    if (!linked) {
        enabled = false;
        return;
    }
    LevelStatus->setFillAmount(0);
    if (!beginRun()) return;
    enemyController->CreateEnemy();
    answerMoment->Bind(Options, [this](int i) { CheckAnwers(i); });
    GenerateQuestionMap();
    GenerateQuestion();
}

void WarGameController::GenerateQuestionMap() {
    Question = QuestionFactory::Make(run().Operation);
    if (!Question)
        eng::Log::error("WarGameController: no question generator for operation " +
                        std::to_string(static_cast<int>(run().Operation)));
}

void WarGameController::GenerateQuestion() {
    // Reached only with every link in place: start() leaves the controller off otherwise.
    if (GameManager::IsGameOver || !enabled || !Question) return;
    questionDto = Question->GenerateQuestion(run().Level, run().TopLevel);
    if (questionDto.OperationType == EnumOperationType::DividedBy) division.show(engine(), *TextQuestion, questionDto.Question);
    else TextQuestion->text = MathText::shown(questionDto.Question);
    for (std::size_t i = 0; i < Options.size() && i < questionDto.Options.size(); ++i)
        Options[i]->text = MathText::shown(questionDto.Options[i]);
    run().Shown(MathText::shown(questionDto.Question));
}

int WarGameController::rightOption() const {
    for (int i = 0; i < static_cast<int>(questionDto.Options.size()); ++i)
        if (questionDto.Options[i] == questionDto.CharAnwers()) return i;
    return -1;
}

void WarGameController::CheckAnwers(int index) {
    if (GameManager::IsGameOver || !enabled) return;
    // The answer given is still on screen; a second tap on it, or on what will be the next
    // question, is not an answer.
    if (answerMoment && answerMoment->Busy()) return;
    if (engine().time().timeScale() == 1) {
        const bool offered = index >= 0 && index < static_cast<int>(questionDto.Options.size());
        const bool right = offered && questionDto.CharAnwers() == questionDto.Options[index];
        run().Answered(offered ? MathText::shown(questionDto.Options[index]) : "", right);
        if (right) {
            coinManager()->SetMemory(kCoinsPerAnswer);
            scoreManager()->SetMemory(kScorePerAnswer);
            if (ScoreEffect && player) {
                eng::GameObject& effect = engine().instantiate(ScoreEffect, nullptr, player->gameObject().position());
                engine().destroy(effect, kScoreEffectSeconds);
            }
            if (LevelStatus) {
                LevelStatus->setFillAmount(LevelStatus->fillAmount() + kProgressPerAnswer);
                if (LevelStatus->fillAmount() >= 1) GameOver(true);
            }
            if (player) player->BeforeFire();
        } else {
            ++wrongAnswers_;
            if (enemyController) enemyController->Attack();
        }
        if (enemyController && enemyController->EnemyCount() <= 2) enemyController->CreateEnemy();
        if (answerMoment) answerMoment->Begin(index, rightOption(), [this] { nextQuestion(); });
        else nextQuestion();
    }
    writeCounters();
}

void WarGameController::nextQuestion() {
    if (TextQuestion) TextQuestion->text.clear();
    division.drop(engine());
    GenerateQuestion();
}

// The condition groups as (hit or any wrong answer), then 2, else 3, so one star is never given
// here.
int WarGameController::StarCalcutur() const {
    const bool hit = player && player->InstantHeal() != 0;
    return hit || wrongAnswers_ > 0 ? 2 : 3;
}

// The hero can be hit and touch an enemy in one step; endRun ends the run once.
void WarGameController::GameOver(bool IsFinish) { endRun(IsFinish, StarCalcutur()); }
