// The road game's statements, answers, coins and the two ends of a level run.
#include "games/yesno/YesNoGameController.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "games/yesno/CarController.h"
#include "games/yesno/YesNoLevelGenerator.h"
#include "kit/AnswerMoment.h"
#include "kit/MathText.h"
#include "questions/QuestionFactory.h"

namespace {
void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void YesNoGameController::start() {
    show(QuestionAnimation, false);
    carController = player ? player->getComponent<CarController>() : nullptr;
    findGameOver();
    const bool linked = eng::LinkCheck(*this)
                            .need("TextQuestion", TextQuestion)
                            .need("player", player)
                            .need("carController", carController)
                            .need("division.dividedBy", division.dividedBy)
                            .need("GameOverobj", GameOverobj)
                            .need("IgameOver", IgameOver)
                            .need("Options", Options)
                            .need("AnwersOpenClose", AnwersOpenClose)
                            .need("QuestionCaption", QuestionCaption)
                            .need("QuestionTick", QuestionTick)
                            .need("QuestionAnimation", QuestionAnimation)
                            .need("bar", bar)
                            .need("answerMoment", answerMoment)
                            .need("CoinController", coinManager())
                            .need("ScoreController", scoreManager())
                            .ok();
    if (!linked) {
        enabled = false;
        return;
    }
    bar->setFillAmount(1);
    if (!beginRun()) return;
    // A second tap while the panel closes is not a second answer.
    answerMoment->Bind(Options, [this](int i) {
        if (panelOpen() && !justResumed()) CheckAnwers(i);
    });
    show(QuestionTick, false);
    lastTimeScale_ = engine().time().timeScale();
    GenerateQuestionMap();
}

void YesNoGameController::update() {
    const float scale = engine().time().timeScale();
    if (scale == 1 && lastTimeScale_ != 1)
        quietUntil_ = engine().time().unscaledTime() + (answerMoment ? answerMoment->Seconds : 0);
    lastTimeScale_ = scale;
}

bool YesNoGameController::justResumed() const {
    const eng::Time& time = engine().time();
    if (time.timeScale() != 1) return false;
    // Resumed in this very frame, before update() has seen it.
    return lastTimeScale_ != 1 || time.unscaledTime() < quietUntil_;
}

void YesNoGameController::showAsking(bool asking) {
    show(QuestionCaption, asking);
    show(QuestionTick, !asking);
    for (eng::Label* option : Options)
        if (option) show(option->gameObject().parent(), asking);
}

void YesNoGameController::GenerateQuestionMap() {
    Question = QuestionFactory::Make(run().Operation);
    if (!Question)
        eng::Log::error("YesNoGameController: no question generator for operation " +
                        std::to_string(static_cast<int>(run().Operation)));
}

void YesNoGameController::GenerateQuestion() {
    if (GameManager::IsGameOver || !enabled || !Question) return;
    questionDto = Question->GenerateQuestion(run().Level, run().TopLevel);
    const bool truth = eng::Random::range(0, 2) == 1;
    const std::string answer = questionDto.CharAnwers();
    std::string shown = answer;
    if (!truth)
        for (const std::string& option : questionDto.Options)
            if (option != answer) {
                shown = option;
                break;
            }
    if (auto at = questionDto.Question.find('?'); at != std::string::npos) questionDto.Question.replace(at, 1, shown);
    questionDto.Anwers = truth ? 1 : 0;
    eng::Log::info(truth ? "true" : "false");

    // A trigger met while a statement is still open replaces it, boxes and all; one met while
    // the last answer is still shown takes its taps at once.
    if (answerMoment) answerMoment->End();
    division.drop(engine());
    if (questionDto.OperationType == EnumOperationType::DividedBy) {
        TextQuestion->text.clear();
        division.show(engine(), *TextQuestion, questionDto.Question);
    } else {
        TextQuestion->text = MathText::shown(questionDto.Question);
    }
    showAsking(true);
    show(QuestionAnimation, true);
    if (AnwersOpenClose) AnwersOpenClose->setInteger("Status", kPanelOpen);
    if (bar) bar->setFillAmount(bar->fillAmount() - kBarPerQuestion);
    run().Shown(MathText::shown(questionDto.Question));
}

bool YesNoGameController::panelOpen() const {
    return AnwersOpenClose && AnwersOpenClose->getInteger("Status") == kPanelOpen;
}

void YesNoGameController::CheckAnwers(int index) {
    if (GameManager::IsGameOver || !enabled) return;
    // The last answer is still shown: a second tap on it is not an answer.
    if (answerMoment && answerMoment->Busy()) return;
    int status = kPanelClosed;
    if (engine().time().timeScale() == 1) {
        const bool right = questionDto.Anwers == index;
        const bool offered = index >= 0 && index < static_cast<int>(Options.size()) && Options[index];
        run().Answered(offered ? Options[index]->text : "", right);
        showAnswer(index, right);
        if (right) {
            scoreManager()->SetMemory(kScorePerAnswer);
            if (carController) carController->HasKey();
            show(QuestionAnimation, false);
            // The statement stays in sight with a tick until the next sign brings the next one;
            // one rightly called false shows as what the child found: "≠" where it said "=".
            if (questionDto.Anwers == 0) markUnequal();
            status = kPanelAnswered;
        } else {
            division.drop(engine());
        }
    }
    if (AnwersOpenClose) AnwersOpenClose->setInteger("Status", status);
    writeCounters();
}

void YesNoGameController::markUnequal() {
    static const std::string kUnequal = "\xE2\x89\xA0";
    if (eng::Label* result = division.dividedBy_3.get()) {
        result->text = kUnequal + result->text;
    } else if (TextQuestion) {
        if (auto at = TextQuestion->text.find('='); at != std::string::npos) TextQuestion->text.replace(at, 1, kUnequal);
    }
}

void YesNoGameController::showAnswer(int index, bool right) {
    // Red with a shake, or green; after a wrong answer the other choice shows green too.
    // Once the judged buttons have shown their colours, a statement answered right keeps only
    // its tick.
    if (answerMoment)
        answerMoment->Begin(index, questionDto.Anwers, [this] {
            if (AnwersOpenClose && AnwersOpenClose->getInteger("Status") == kPanelAnswered) showAsking(false);
        });
    if (right)
        if (eng::GameObject* holder = Options[index]->gameObject().parent())
            if (auto* motion = holder->getComponent<eng::Animator>()) motion->play("Hop");
    if (AnswerSound) AnswerSound->playOneShot(right ? RightSound : WrongSound);
}

// Both limits are exclusive: of 20 coins, 19 give 3 stars, 18 and 11 give 2, and 10 give 1.
int YesNoGameController::StarCalcutur() {
    const int k = YesNoLevelGenerator::coinCount;
    if (k <= 0) return 1; // a road without coins
    const float share = static_cast<float>(coinManager()->GetMemory()) / static_cast<float>(k);
    if (share > 0.9f) return 3;
    if (share > 0.5f) return 2;
    return 1;
}

// The stars are worked out before endRun is entered, from the coins held at the moment of the
// call.
void YesNoGameController::GameOver(bool IsFinish) { endRun(IsFinish, StarCalcutur()); }

void YesNoGameController::CoinTaken() { AddCoin(); }

void YesNoGameController::QuestionReached() { GenerateQuestion(); }

void YesNoGameController::FinishReached() { GameOver(true); }

void YesNoGameController::Crashed() { GameOverNotFinish(true, 0); }
