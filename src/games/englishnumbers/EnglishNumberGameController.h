// The listening game's rules: ten number buttons, one spoken number to find. A right answer
// pays 5 coins and 10 points, lowers the bar by an eighth and asks the next number at once; a
// wrong one uses one of five tries. The run ends when the bar is empty or the tries are gone.
#pragma once
#include <vector>

#include "engine/Routine.h"
#include "engine/Template.h"
#include "flow/MiniGameController.h"
#include "games/englishnumbers/EnglishNumberModel.h"

namespace eng {
class AudioClip;
class AudioSource;
class Animator;
class GameObject;
class Image;
class Label;
} // namespace eng
class AnswerMoment;
class HeartRow;

class EnglishNumberGameController : public MiniGameController {
public:
    /// Holds the number buttons; its layout arranges them (scene).
    eng::GameObject* ParentObj = nullptr;
    /// One entry per button, in the order of the level's numbers (code).
    std::vector<EnglishNumberModel> englishNumberModel;
    /// The number button: a Button, a label on its first child, an AudioSource and an Animator
    /// with the triggers "True" and "Fail" (scene).
    eng::Template Referance;
    /// This object's own source; it says the question (code).
    eng::AudioSource* audioSource = nullptr;
    /// The number asked; its Sound is null while nothing can be asked (code).
    EnglishNumberModel Question;
    /// The animator of the button pressed last (code).
    eng::Animator* animator = nullptr;
    /// What is left of the level run, 1 to 0, as the image's fill (scene; starts full).
    eng::Image* bar = nullptr;
    float TrueAnwersCount = 0;
    float FailAnwersCount = 0;
    /// Tries left, as a number (scene).
    eng::Label* Heal = nullptr;
    /// The moment after an answer: the tapped number's colour, no further taps, and the next
    /// number said when it is over.
    AnswerMoment* answerMoment = nullptr;
    /// Tries left, as hearts (scene; may be absent).
    HeartRow* Tries = nullptr;

    /// Waits until this scene is on screen, then 1.0 s of game time, then says the question.
    eng::Routine FirstSound();
    /// The answer `i` to the question asked. Ignored after the end of the run.
    void TaskOnClick(int i);
    /// Works out the stars and, with `check`, ends the level run; does nothing after the end
    /// or while the game is paused.
    void CheckAnwers(bool check);
    /// Says the question again (the replay button).
    void QuestionSoud();
    /// Plays `audioClip` on audioSource from its start.
    void AudioSourcePlay(eng::AudioClip* audioClip);
    /// 0 at five misses, 3 without a miss, else 2 when more than half the answers were
    /// right and 1 when half or fewer were.
    int StarCalcutur() const;

    void start() override;

    static constexpr int kTries = 5;

private:
    bool linked();
    void makeButton(int n);
    /// A question drawn from the numbers the game can say.
    void drawQuestion();
    // The answer moment: what a tap shows and sounds at once, and when taps are not taken as
    // answers (before the first number is heard, and the second half of a double tap).
    void onNumberTapped(int n);
    void showAnswer(int number, bool right);

    /// Indices of englishNumberModel whose clip loaded.
    std::vector<int> askable_;
    bool tapsOpen_ = false;
    std::vector<eng::GameObject*> buttons_;
};
