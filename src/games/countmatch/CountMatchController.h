// The count-match game's rules: pictures of one or more kinds to count and four options of a
// picture and a number, one of them true. A right answer pays 5 coins and 100 points, fills a
// fifth of the progress and brings a new question; a wrong one only sounds. The fifth right
// answer ends the level run, with stars by the wrong answers given on the way.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "flow/MiniGameController.h"
#include "games/countmatch/CountMatchQuestion.h"
#include "games/countmatch/ImageAnwers.h"
#include "kit/AnswerRound.h"
#include "questions/QuestionDto.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
} // namespace eng
class AnswerMoment;

class CountMatchController : public MiniGameController {
public:
    /// Share of the level run done, 0 to 1, as the image's fill.
    eng::Image* LevelStatus = nullptr;
    /// The question area; the pictures are its children, each named after its kind.
    eng::GameObject* QuestionObjectParent = nullptr;
    /// One picture of the question area: a widget with an Image.
    eng::Template QuestionObject;
    /// Every picture kind the game can use, by resource path ("Sprites/apple").
    std::vector<std::string> QuestionList;
    /// The four options: each a button whose first child shows the picture (named after its
    /// kind) and whose second child is the number label.
    std::array<eng::GameObject*, 4> Options{};
    /// The question shown; only Anwers is used: the option (0 to 3) that is true.
    QuestionDto questionDto;
    /// The wrong numbers offered in this question (Index the option, QuestionAnwers the number).
    std::vector<ImageAnwers> questionDtos;
    /// The kinds shown in this question, with their counts.
    std::vector<ImageAnwers> imageAnwers;
    eng::AudioClip* TrueSounds = nullptr;
    eng::AudioClip* FalseSounds = nullptr;
    /// The controller object's own audio source (found on the first frame).
    eng::AudioSource* audioSource = nullptr;
    /// The moment after an answer: the judged option shows its colour and further taps are
    /// not taken (the second tap of a double tap must not answer the next question); a new
    /// question drawn by a right answer comes up when it is over.
    AnswerMoment* answerMoment = nullptr;
    /// Its length, seconds.
    float AnswerPause = 0.6f;

    /// Draws a new question: pictures, counts and the four options (nothing once the run is
    /// over). Drawn in the moment after an answer, it is shown when the moment ends.
    void GenerateQuestion();
    /// Takes the answer on option `index`. Ignored after game over and just after another
    /// answer; while paused only the coin and score labels are written again.
    void CheckAnwers(int index);
    /// Stars by the wrong answers of the run: none 3, one or two 2, more 1.
    int StarCalcutur() const;
    /// Hands the run's end to the scene's IGameOver; only the first call of a run counts.
    void GameOver(bool IsFinish);

    /// Wrong answers given in this run while it was playing (not paused).
    int Mistakes() const { return round_.mistakes(); }

    void start() override;

private:
    bool linksComplete();
    void present(const CountMatchQuestion& q);
    void showOption(int index, const CountMatchQuestion::Option& option);
    void play(eng::AudioClip* clip);

    AnswerRound round_;
    /// The options on the buttons (a right answer draws the next ones before they show).
    std::array<CountMatchQuestion::Option, 4> shownOptions_{};
};
