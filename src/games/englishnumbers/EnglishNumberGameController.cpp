// The listening game's level run: its buttons and voices, the questions, answers and end.
#include "games/englishnumbers/EnglishNumberGameController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "kit/AnswerMoment.h"
#include "kit/HeartRow.h"
#include "questions/GenerateNumbers.h"

namespace {
// Runs the listening level: start() makes a button and a model entry for each number, draws a
// question and starts FirstSound(), which opens the taps once the number has been said. A tap goes
// through onNumberTapped to TaskOnClick, which judges it, starts the answer moment and, when
// right, draws the next number. That number is spoken by the moment's callback, so question and
// sound change at different times. buttons_ and englishNumberModel grow together, and one index
// serves both.
constexpr int kCoinsPerAnswer = 5;
constexpr int kScorePerAnswer = 10;
// Eight right answers empty a full bar. An eighth is exact in binary floating point, so the steps
// land on 0 without a remainder.
constexpr float kBarPerAnswer = 0.125f;
constexpr float kFirstQuestionSeconds = 1.0f;
const std::string kVoices = "Sounds/Numbers/";
} // namespace

void EnglishNumberGameController::start() {
    TrueAnwersCount = 0;
    FailAnwersCount = 0;
    // The counters are reset first, even for a scene opened alone; the other links follow.
    if (!eng::LinkCheck(*this).need("CoinController", coinManager()).need("ScoreController", scoreManager()).ok()) {
        enabled = false;
        return;
    }
    findGameOver();
    if (!beginRun()) return;
    englishNumberModel.clear();
    audioSource = getComponent<eng::AudioSource>();
    if (!linked()) {
        enabled = false;
        return;
    }
    const std::vector<int> numbers =
        GenerateNumbers().GenerateQuestion(run().Level, run().TopLevel);
    for (int n : numbers) makeButton(n);
    answerMoment->Bind(buttons_, [this](int k) { onNumberTapped(englishNumberModel[k].Number); });
    if (askable_.empty()) eng::Log::error("English numbers: no number of this level can be said; nothing is asked");
    drawQuestion();
    startRoutine(FirstSound());
}

// Tries is left out on purpose, as the hearts are optional; TaskOnClick tests that pointer before
// using it.
bool EnglishNumberGameController::linked() {
    return eng::LinkCheck(*this)
        .need("ParentObj", ParentObj)
        .need("Referance", Referance)
        .need("audioSource", audioSource)
        .need("bar", bar)
        .need("Heal", Heal)
        .need("GameOverobj", GameOverobj)
        .need("IgameOver", IgameOver)
        .need("answerMoment", answerMoment)
        .ok();
}

void EnglishNumberGameController::makeButton(int n) {
    eng::AudioClip* clip = engine().audio().load(kVoices + std::to_string(n));
    eng::GameObject& button = engine().instantiate(Referance, ParentObj);
    if (eng::GameObject* face = button.child(0))
        if (auto* label = face->getComponent<eng::Label>()) label->text = std::to_string(n);
    if (auto* voice = button.getComponent<eng::AudioSource>()) voice->clip = clip;
    // TaskOnClick finds the button again by this name, so both places must build it the same way.
    button.name = "number_" + std::to_string(n);
    buttons_.push_back(&button);
    // A number it cannot say is never asked; its button stays, so the row is whole.
    if (clip->valid()) askable_.push_back(static_cast<int>(englishNumberModel.size()));
    // Added after askable_ has taken the list's size as this entry's index; the other way round,
    // each index would be one too high.
    englishNumberModel.push_back({.Sound = clip, .Description = std::to_string(n), .Number = n});
}

void EnglishNumberGameController::drawQuestion() {
    if (askable_.empty()) return;
    // Takes a copy, and may draw the same number twice running. With nothing askable,
    // Question.Sound stays null and TaskOnClick ignores each tap.
    Question = englishNumberModel[askable_[eng::Random::range(0, static_cast<int>(askable_.size()))]];
}

eng::Routine EnglishNumberGameController::FirstSound() {
    // Behind the loading screen the child would hear a number before seeing the buttons.
    eng::Scene* own = gameObject().scene();
    co_await eng::WaitUntil([this, own] { return engine().scenes().activeScene() == own; });
    co_await eng::WaitForSeconds(kFirstQuestionSeconds);
    QuestionSoud();
    run().Shown(Question.Description);
    tapsOpen_ = true;
}

void EnglishNumberGameController::QuestionSoud() {
    if (Question.Sound) AudioSourcePlay(Question.Sound);
}

void EnglishNumberGameController::AudioSourcePlay(eng::AudioClip* audioClip) {
    if (!audioSource) return;
    audioSource->clip = audioClip;
    audioSource->play();
}

void EnglishNumberGameController::onNumberTapped(int n) {
    // Nothing has been asked yet.
    if (!tapsOpen_) return;
    TaskOnClick(n);
}

void EnglishNumberGameController::TaskOnClick(int i) {
    // Behind the result screen an answer would change coins that are already counted.
    if (GameManager::IsGameOver || !enabled || !Question.Sound) return;
    // The last answer is still shown: the tap is the second half of a double tap.
    if (answerMoment && answerMoment->Busy()) return;
    eng::GameObject* button = ParentObj->findChild("number_" + std::to_string(i));
    animator = button ? button->getComponent<eng::Animator>() : nullptr;
    const EnglishNumberModel* tapped = nullptr;
    for (const EnglishNumberModel& m : englishNumberModel)
        if (m.Number == i) {
            tapped = &m;
            break;
        }
    if (!tapped) return;
    const bool right = tapped->Sound && tapped->Sound->name() == Question.Sound->name();
    run().Answered(tapped->Description, right);
    showAnswer(i, right);
    if (right) {
        coinManager()->SetMemory(kCoinsPerAnswer);
        scoreManager()->SetMemory(kScorePerAnswer);
        writeCounters();
        if (animator) animator->setTrigger("True");
        TrueAnwersCount += 1;
        // The next number is said once the child has seen this one judged.
        drawQuestion();
        bar->setFillAmount(bar->fillAmount() - kBarPerAnswer);
    } else {
        if (animator) animator->setTrigger("Fail");
        FailAnwersCount += 1;
        const int left = kTries - static_cast<int>(FailAnwersCount);
        Heal->text = std::to_string(left);
        if (Tries) Tries->Show(left);
    }
    if (bar->fillAmount() <= 0 || FailAnwersCount >= kTries) CheckAnwers(true);
}

void EnglishNumberGameController::showAnswer(int number, bool right) {
    int index = -1;
    for (int k = 0; k < static_cast<int>(englishNumberModel.size()); ++k)
        if (englishNumberModel[k].Number == number) index = k;
    // A miss keeps the number asked for another try, so the right button stays unsaid.
    answerMoment->Begin(index, right ? index : -1, [this, right] {
        if (!right || GameManager::IsGameOver) return;
        AudioSourcePlay(Question.Sound);
        run().Shown(Question.Description);
    });
}

int EnglishNumberGameController::StarCalcutur() const {
    // Tested first, so five misses give 0 stars however many answers were right.
    if (FailAnwersCount >= kTries) return 0;
    if (FailAnwersCount == 0) return 3;
    // Both counts are floats, so the share is not cut to 0: 8 right and 4 missed give 0.67 and 2
    // stars, 2 and 2 give 0.5 and 1 star. At least one miss is certain here, so the divisor is not
    // 0.
    return TrueAnwersCount / (TrueAnwersCount + FailAnwersCount) > 0.5f ? 2 : 1;
}

void EnglishNumberGameController::CheckAnwers(bool check) {
    if (engine().time().timeScale() != 1 || !check) return;
    // A run lost at the fifth miss is finished too, with 0 stars.
    endRun(true, StarCalcutur());
}
