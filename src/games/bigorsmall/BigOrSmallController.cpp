// The balance game's questions, answers, lever and end of the level run.
#include "games/bigorsmall/BigOrSmallController.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "kit/AnswerMoment.h"
#include "kit/DefaultSettings.h"
#include "kit/StarsByMistakes.h"

namespace {
constexpr int kCoinsPerAnswer = 5;
constexpr int kScorePerAnswer = 100;
constexpr float kProgressPerAnswer = 0.2f;

// The lever turns 3 degrees a second; a new question first spends 20 frames turning it
// towards level, then it settles about 15 degrees down on the heavier side.
constexpr float kLeverDegreesPerSecond = 3;
constexpr int kResetFrames = 20;
constexpr float kResetTurnsBackBelow = 19;
constexpr float kRestTilt = 15;

eng::Label* numberLabel(eng::GameObject* option) {
    return option && option->childCount() > 0 ? option->child(0)->getComponent<eng::Label>() : nullptr;
}
} // namespace

void BigOrSmallController::start() {
    audioSource = getComponent<eng::AudioSource>();
    if (!audioSource) audioSource = &gameObject().addComponent<eng::AudioSource>();
    audioSource->playOnAwake = false;
    audioSource->outputGroup = DefaultSettings::Effect;
    findGameOver();
    eng::LinkCheck links(*this);
    links.need("txt_Weight_1", txt_Weight_1)
        .need("txt_Weight_2", txt_Weight_2)
        .need("Kaldirac", Kaldirac)
        .need("LevelStatus", LevelStatus)
        .need("GameOverobj", GameOverobj)
        .need("answerMoment", answerMoment)
        .need("Options[0] with its number label", numberLabel(Options[0]))
        .need("Options[1] with its number label", numberLabel(Options[1]))
        .need("CoinController", coinManager())
        .need("ScoreController", scoreManager());
    if (!links.ok()) {
        enabled = false;
        return;
    }
    LevelStatus->setFillAmount(0);
    if (!beginRun()) return;
    answerMoment->Seconds = AnswerPause;
    answerMoment->Bind(std::vector<eng::GameObject*>(Options.begin(), Options.end()), [this](int k) { CheckAnwers(k); });
    GenerateQuestion();
    // The first question finds the lever level: no reset.
    IsChangeQuestion = kResetFrames;
}

void BigOrSmallController::GenerateQuestion() {
    if (GameManager::IsGameOver || !enabled) return;
    const BigOrSmallQuestion q = BigOrSmallQuestion::Draw(GameManager::GameLevel->Level);
    Weight_1 = q.Weight_1;
    Weight_2 = q.Weight_2;
    anwers = q.anwers();
    if (answerMoment->Busy()) drawn_ = q;
    else present(q);
}

void BigOrSmallController::presentDrawn() {
    // The last right answer ends the run on the lever it was given on.
    if (drawn_ && !GameManager::IsGameOver) present(*drawn_);
    drawn_.reset();
}

void BigOrSmallController::present(const BigOrSmallQuestion& q) {
    txt_Weight_1->text = q.weightText(0);
    txt_Weight_2->text = q.weightText(1);
    hiddenLabel_ = q.hidden == 0 ? txt_Weight_1 : txt_Weight_2;
    for (int k = 0; k < static_cast<int>(Options.size()); ++k)
        numberLabel(Options[k])->text = std::to_string(q.option(k));
    shownWeight_1_ = q.Weight_1;
    shownWeight_2_ = q.Weight_2;
    IsChangeQuestion = 0;
}

void BigOrSmallController::CheckAnwers(int index) {
    if (GameManager::IsGameOver || !enabled) return;
    if (index < 0 || index >= static_cast<int>(Options.size())) return;
    if (answerMoment->Busy()) return;
    if (engine().time().timeScale() == 1) {
        const bool right = numberLabel(Options[index])->text == std::to_string(anwers);
        // A wrong answer keeps the pair for another try, so the other button stays unsaid.
        answerMoment->Begin(index, right ? index : -1, [this] { presentDrawn(); });
        if (right) {
            // The "?" shows the number found until the next pair comes up.
            if (hiddenLabel_) hiddenLabel_->text = std::to_string(anwers);
            GenerateQuestion();
            scoreManager()->SetMemory(kScorePerAnswer);
            coinManager()->SetMemory(kCoinsPerAnswer);
            LevelStatus->setFillAmount(LevelStatus->fillAmount() + kProgressPerAnswer);
            // The result screen has its own fanfare.
            if (LevelStatus->fillAmount() + 0.0001f >= 1) GameOver(true);
            else play(TrueSounds);
        } else {
            ++mistakes_;
            play(FalseSounds);
        }
    }
    writeCounters();
}

void BigOrSmallController::update() { turnLever(); }

float BigOrSmallController::LeverAngle() const {
    const float z = std::fmod(Kaldirac->localRotation(), 360.0f);
    return z < 0 ? z + 360 : z;
}

void BigOrSmallController::turnLever() {
    // Scaled time: a paused lever keeps its place.
    const float step = kLeverDegreesPerSecond * engine().time().deltaTime();
    const float z = LeverAngle();
    float turn = 0;
    if (IsChangeQuestion < kResetFrames) {
        ++IsChangeQuestion;
        turn = z < kResetTurnsBackBelow ? -step : step;
    } else {
        const bool settling = z < kRestTilt || z > 360 - kRestTilt;
        if (shownWeight_1_ < shownWeight_2_ && settling) turn = step;
        else if (shownWeight_1_ > shownWeight_2_ && settling) turn = -step;
    }
    if (turn == 0) return;
    const float next = std::fmod(z + turn, 360.0f);
    Kaldirac->setLocalRotation(next < 0 ? next + 360 : next);
}

void BigOrSmallController::play(eng::AudioClip* clip) {
    if (clip && audioSource) audioSource->playOneShot(clip);
}

int BigOrSmallController::StarCalcutur() const { return StarsByMistakes::stars(mistakes_); }

void BigOrSmallController::GameOver(bool IsFinish) { endRun(IsFinish, StarCalcutur()); }
