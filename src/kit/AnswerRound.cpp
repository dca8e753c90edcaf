// A round's answer: judged, paid, the progress stepped and the next question held back.
#include "kit/AnswerRound.h"

#include "engine/ui/Image.h"
#include "kit/AnswerMoment.h"
#include "kit/ICoin.h"
#include "kit/IScore.h"

void AnswerRound::link(AnswerMoment& moment, eng::Image& progress, ICoin& coins, IScore& score) {
    moment_.reset(&moment);
    progress_.reset(&progress);
    coins_ = &coins;
    score_ = &score;
    held_ = nullptr;
    rights_ = mistakes_ = 0;
    progress.setFillAmount(0);
}

void AnswerRound::offer(std::function<void()> show) {
    if (rights_ >= kAnswersToWin || !show) return;
    if (moment_ && moment_->Busy()) held_ = std::move(show);
    else show();
}

void AnswerRound::showHeld() {
    std::function<void()> show = std::move(held_);
    held_ = nullptr;
    if (show && rights_ < kAnswersToWin) show();
}

AnswerRound::Verdict AnswerRound::answer(int tapped, bool right, const std::function<void()>& drawNext) {
    if (!moment_ || !progress_ || !coins_ || !score_) return Verdict::Wrong;
    moment_->Begin(tapped, right ? tapped : -1, [this] { showHeld(); });
    if (!right) {
        ++mistakes_;
        return Verdict::Wrong;
    }
    score_->SetMemory(kScorePerAnswer);
    coins_->SetMemory(kCoinsPerAnswer);
    if (drawNext) drawNext();
    ++rights_;
    progress_->setFillAmount(static_cast<float>(rights_) / kAnswersToWin);
    return rights_ >= kAnswersToWin ? Verdict::Last : Verdict::Right;
}
