// The bubble game's rules: turn the start number into the goal by touching an operation bubble
// and a digit bubble, in either order; a 300-second clock, one new bubble a second, stars by the
// time left when the goal is reached and the seconds left paid out as coins and score.
#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Template.h"
#include "flow/MiniGameController.h"
#include "games/bubble/BallDizaynModel.h"
#include "games/bubble/BubbleCalcutorModel.h"

namespace eng {
class Collider2D;
class GameObject;
class Image;
class Label;
} // namespace eng
class CalculationCues;

class BubbleGameManager : public MiniGameController {
public:
    static constexpr int kSeconds = 300;
    /// The time line grows by this share of its length each second.
    static constexpr float kTimeLineStep = 1.0f / 298.0f;
    static constexpr int kCoinsPerTwoSeconds = 1;
    static constexpr int kScorePerTwoSeconds = 5;

    /// The current number, the goal, and the calculation line: first operand, operation,
    /// second operand and result.
    eng::Label* SourceText = nullptr;
    eng::Label* DestinationText = nullptr;
    eng::Label* FirstText = nullptr;
    eng::Label* OperationText = nullptr;
    eng::Label* SecondText = nullptr;
    eng::Label* ResultText = nullptr;
    /// The bubble templates: one Operation row for each of the four operations and at least
    /// one Number row.
    std::vector<BallDizaynModel> BallDizaies;
    /// The Number rows of BallDizaies, in table order (code).
    std::vector<BallDizaynModel> BallDizaiesNumbers;
    BubbleCalcutorModel bubbleCalcutorModel;
    /// The flying label: a canvas whose descendant carries a CanvasQuestion, an Animator
    /// (disabled until it flies) and the Label that shows the new number.
    eng::Template Canvas;
    /// Stars earned, fixed when the goal is reached (code).
    int starCount = 0;
    /// Filled by the share of the clock gone by.
    eng::Image* imgTimeLine = nullptr;
    eng::Label* textStopwatch = nullptr;
    /// Seconds left (code).
    int Stopwatch = kSeconds;
    /// Touches are ignored once the goal has been reached (code).
    bool IsLock = false;

    /// Where new bubbles and their bursts are made.
    eng::GameObject* BubbleParent = nullptr;
    /// Shows a refused calculation and a reached goal.
    CalculationCues* cues = nullptr;

    /// After a calculation, sends the flying label off; then shows the current number and
    /// empties the calculation line, whose first operand becomes the current number.
    void clearOperation();
    /// Takes a digit as the second operand (replacing one taken before) and calculates.
    void SetNumber(int number);
    /// Takes an operation (replacing one taken before) and calculates.
    void SetOperation(EnumOperationType enumOperationType);
    /// With an operation and a digit chosen, applies them to the current number. A division by
    /// 0 or a result beyond BubbleArithmetic::Limit is refused: the digit is dropped, the
    /// operation stays, and the line shakes with the wrong-answer sound.
    void CalcutureOperation();
    /// A touched bubble: its operation or digit is taken and it bursts. Ignored without a
    /// level run, once locked, after game over and while paused.
    void touchBall(eng::Collider2D& hitCollider);
    /// A new operation bubble from the first row of the table for `op` (nullptr without one),
    /// named "Bubble_" and the operation ("Bubble_Plus").
    eng::GameObject* MakeBubble(EnumOperationType op);
    /// A new number bubble from `row` showing `number` (0 to 9), named "Bubble_7" for 7.
    eng::GameObject* MakeBubble(const BallDizaynModel& row, int number);
    /// 3 stars with more than 200 seconds left, 2 with more than 100, else 1.
    static int StarsFor(int secondsLeft);

    void start() override;
    /// A press on a bubble through the main camera (a press on a button or panel is theirs).
    void update() override;

private:
    /// The clock, the time line and one new bubble a second; ends the run at the step after
    /// the goal was reached, or when the time is up.
    eng::Routine Factory();
    /// Pays the seconds left out as coins and score, counted up on screen, then ends the run.
    eng::Routine WonGame();
    bool checkLinks();
    bool reached() const { return bubbleCalcutorModel.Source == bubbleCalcutorModel.Destination; }
    void spawnBubble();
    void refuse();
    void flyLabel();
    /// The run's end: a time-out (0 stars) pays nothing.
    void finish(int stars);
    static void write(eng::Label* label, const std::string& text);

    /// A level run was set up (a game type and level were chosen).
    bool playing_ = false;
};
