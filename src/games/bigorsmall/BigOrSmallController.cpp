// The balance game's questions, answers, lever and end of the level run.
#include "games/bigorsmall/BigOrSmallController.h"

#include <algorithm>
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
constexpr float kRestTilt = 15;
// The buttons light this long after the lever has come to its lean: nothing moves under a finger.
constexpr float kLitAfterLean = 0.05f;

float signedTilt(float z) { return z > 180 ? z - 360 : z; }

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
    round_.link(*answerMoment, *LevelStatus, *coinManager(), *scoreManager());
    if (!beginRun()) return;
    answerMoment->Seconds = AnswerPause;
    answerMoment->Bind(std::vector<eng::GameObject*>(Options.begin(), Options.end()), [this](int k) { CheckAnwers(k); });
    GenerateQuestion();
}

void BigOrSmallController::GenerateQuestion() {
    if (GameManager::IsGameOver || !enabled) return;
    const BigOrSmallQuestion q = BigOrSmallQuestion::Draw(run().Level);
    Weight_1 = q.Weight_1;
    Weight_2 = q.Weight_2;
    anwers = q.anwers();
    round_.offer([this, q] { present(q); });
}

void BigOrSmallController::present(const BigOrSmallQuestion& q) {
    txt_Weight_1->text = q.weightText(0);
    txt_Weight_2->text = q.weightText(1);
    hiddenLabel_ = q.hidden == 0 ? txt_Weight_1 : txt_Weight_2;
    run().Shown(q.weightText(0) + " | " + q.weightText(1));
    for (int k = 0; k < static_cast<int>(Options.size()); ++k)
        numberLabel(Options[k])->text = std::to_string(q.option(k));
    shownWeight_1_ = q.Weight_1;
    shownWeight_2_ = q.Weight_2;
    swingFrom_ = signedTilt(LeverAngle());
    swingTime_ = 0;
    swinging_ = true;
    // A lever already leaning this way has nothing to show first.
    if (std::fabs(RestTilt() - swingFrom_) > 0.01f) answerMoment->HoldOff(LeanSeconds + kLitAfterLean);
}

void BigOrSmallController::CheckAnwers(int index) {
    if (GameManager::IsGameOver || !enabled) return;
    if (index < 0 || index >= static_cast<int>(Options.size())) return;
    if (answerMoment->Busy()) return;
    if (engine().time().timeScale() == 1) {
        const bool right = numberLabel(Options[index])->text == std::to_string(anwers);
        // The "?" shows the number found until the next pair comes up.
        if (right && hiddenLabel_) hiddenLabel_->text = std::to_string(anwers);
        run().Answered(numberLabel(Options[index])->text, right);
        const AnswerRound::Verdict verdict = round_.answer(index, right, [this] { GenerateQuestion(); });
        // The result screen has its own fanfare.
        if (verdict == AnswerRound::Verdict::Last) GameOver(true);
        else play(right ? TrueSounds : FalseSounds);
    }
    writeCounters();
}

void BigOrSmallController::update() { turnLever(); }

float BigOrSmallController::LeverAngle() const {
    const float z = std::fmod(Kaldirac->localRotation(), 360.0f);
    return z < 0 ? z + 360 : z;
}

float BigOrSmallController::RestTilt() const {
    return shownWeight_1_ < shownWeight_2_ ? kRestTilt : -kRestTilt;
}

void BigOrSmallController::turnLever() {
    // Scaled time: a paused lever keeps its place.
    if (!swinging_) return;
    swingTime_ += engine().time().deltaTime();
    const float t = LeanSeconds > 0 ? std::min(1.0f, swingTime_ / LeanSeconds) : 1.0f;
    swinging_ = t < 1;
    // Eased out: quick to show the way, gentle where it stops.
    const float eased = 1 - (1 - t) * (1 - t);
    setTilt(swingFrom_ + (RestTilt() - swingFrom_) * eased);
}

void BigOrSmallController::setTilt(float degrees) {
    Kaldirac->setLocalRotation(degrees < 0 ? degrees + 360 : degrees);
}

void BigOrSmallController::play(eng::AudioClip* clip) {
    if (clip && audioSource) audioSource->playOneShot(clip);
}

int BigOrSmallController::StarCalcutur() const { return StarsByMistakes::stars(round_.mistakes()); }

void BigOrSmallController::GameOver(bool IsFinish) { endRun(IsFinish, StarCalcutur()); }
