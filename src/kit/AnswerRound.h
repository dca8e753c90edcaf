// The round of an answer-button game whose right answer brings the next question (count-match,
// balance): the answer moment on the tapped button, 5 coins, 100 points and a fifth of the
// progress for a right answer, and the next question, drawn at once, shown only when the moment
// is over. The fifth right answer is the last of the run.
//
//     // start(), once the links are checked:
//     round_.link(*answerMoment, *LevelStatus, *coinManager(), *scoreManager());
//     // GenerateQuestion(): draw, then
//     round_.offer([this, q] { present(q); });
//     // CheckAnwers(i), while playing:
//     if (round_.answer(i, right, [this] { GenerateQuestion(); }) == AnswerRound::Verdict::Last) GameOver(true);
#pragma once
#include <functional>

#include "engine/GameObject.h"

namespace eng {
class Image;
}
class AnswerMoment;
class ICoin;
class IScore;

class AnswerRound {
public:
    static constexpr int kCoinsPerAnswer = 5;
    static constexpr int kScorePerAnswer = 100;
    /// Right answers that fill the progress and end the run.
    static constexpr int kAnswersToWin = 5;

    enum class Verdict { Wrong, Right, Last };

    /// The moment, the progress (emptied here) and the run's counters; a new run starts.
    void link(AnswerMoment& moment, eng::Image& progress, ICoin& coins, IScore& score);
    /// Shows a question drawn just now: at once, or, while the answer moment lasts, when it
    /// ends (a later offer replaces one held). Nothing is shown once the last answer is in.
    void offer(std::function<void()> show);
    /// Judges the answer on button `tapped` and starts its moment. A wrong one keeps the
    /// question for another try, so the right button stays unsaid. A right one pays, draws the
    /// next question through `drawNext` (which offers it) and steps the progress; the fifth is
    /// Last, and the board it was given on stays.
    Verdict answer(int tapped, bool right, const std::function<void()>& drawNext);

    /// Wrong answers of the run.
    int mistakes() const { return mistakes_; }

private:
    void showHeld();

    eng::Ref<AnswerMoment> moment_;
    eng::Ref<eng::Image> progress_;
    ICoin* coins_ = nullptr;
    IScore* score_ = nullptr;
    std::function<void()> held_;
    int rights_ = 0;
    int mistakes_ = 0;
};
