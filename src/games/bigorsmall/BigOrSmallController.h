// The balance game's rules: a lever with two different weights, one hidden behind "?", tilts
// towards the heavier side, swinging there as the pair shows; of two numbers, each on either
// button by chance, the child picks the hidden weight. A right answer brings the next pair,
// then pays 100 points and 5 coins and fills a fifth of the progress; a wrong one only sounds.
// The fifth right answer ends the run, with stars by the wrong answers.
#pragma once
#include <array>

#include "flow/MiniGameController.h"
#include "games/bigorsmall/BigOrSmallQuestion.h"
#include "kit/AnswerRound.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class Label;
} // namespace eng
class AnswerMoment;

class BigOrSmallController : public MiniGameController {
public:
    /// The labels of the first and the second weight (a number, or "?").
    eng::Label* txt_Weight_1 = nullptr;
    eng::Label* txt_Weight_2 = nullptr;
    /// The lever; its rotation (degrees, counter-clockwise, kept in 0 to 360) is its tilt. It
    /// goes down on the second weight's side when it turns counter-clockwise.
    eng::GameObject* Kaldirac = nullptr;
    /// Share of the level run done, 0 to 1, as the image's fill.
    eng::Image* LevelStatus = nullptr;
    eng::AudioClip* TrueSounds = nullptr;
    eng::AudioClip* FalseSounds = nullptr;
    /// The controller object's own audio source (found on the first frame).
    eng::AudioSource* audioSource = nullptr;
    /// The two answer buttons; the first child of each is the label with its number.
    std::array<eng::GameObject*, 2> Options{};
    /// The question the rules hold (code): the weights, never equal, and the right answer.
    int Weight_1 = 0;
    int Weight_2 = 0;
    int anwers = 0;
    /// Seconds the lever takes to swing to the lean of a pair newly shown; the buttons take no
    /// taps until it has (and a little after), so a child who reads the lever reads this pair.
    float LeanSeconds = 0.25f;
    /// The moment after an answer: the judged button shows its colour and further taps are
    /// not taken; the next question drawn by a right answer comes up when it ends.
    AnswerMoment* answerMoment = nullptr;
    /// Its length, seconds.
    float AnswerPause = 0.6f;

    /// Draws the next weights, hidden side and options (nothing once the run is over). Drawn
    /// in the pause after an answer, it is shown when the pause ends.
    void GenerateQuestion();
    /// Takes the answer on button `index` (0 or 1). Ignored after game over and just after
    /// another answer; while paused only the coin and score labels are written again.
    void CheckAnwers(int index);
    /// Stars by the wrong answers of the run: none 3, one or two 2, more 1.
    int StarCalcutur() const;
    /// Hands the run's end to the scene's IGameOver; only the first call of a run counts.
    void GameOver(bool IsFinish);

    /// Wrong answers given in this run while it was playing (not paused).
    int Mistakes() const { return round_.mistakes(); }
    /// The lever's tilt, 0 to 360 degrees counter-clockwise.
    float LeverAngle() const;
    /// The tilt the lever swings to for the pair on it: 15 degrees down on the heavier side,
    /// signed (positive counter-clockwise, the second weight's side down).
    float RestTilt() const;

    void start() override;
    void update() override;

private:
    void present(const BigOrSmallQuestion& q);
    void turnLever();
    void setTilt(float degrees);
    void play(eng::AudioClip* clip);

    // The weights on the lever as shown: the lever follows what the child sees, also in the
    // pause after a right answer, when the rules already hold the next pair.
    int shownWeight_1_ = 0;
    int shownWeight_2_ = 0;
    eng::Label* hiddenLabel_ = nullptr;
    // The swing to the pair's lean: where it began (signed degrees) and the game time since.
    bool swinging_ = false;
    float swingFrom_ = 0;
    float swingTime_ = 0;
    AnswerRound round_;
};
