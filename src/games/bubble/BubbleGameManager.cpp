// The bubble game's set-up, calculations, clock, spawning, touches and end of the level run.
#include "games/bubble/BubbleGameManager.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "games/bubble/BallBounce.h"
#include "games/bubble/BubbleArithmetic.h"
#include "games/bubble/CalculationCues.h"
#include "games/bubble/CanvasQuestion.h"
#include "kit/MathText.h"
#include "kit/WorldPress.h"
#include "questions/BubbleQuestionGenerate.h"

namespace {
// Lifetime of the flying label. flyLabel() books its removal as soon as it is made, so a flight
// longer than this would be cut off.
constexpr float kFlyingLabelSeconds = 2;
constexpr const char* kEmpty = ".";
constexpr const char* kUnknown = "?";
} // namespace

// Accepts a missing label because start() already writes the goal before checkLinks() has looked
// at the links.
void BubbleGameManager::write(eng::Label* label, const std::string& text) {
    if (label) label->text = text;
}

// The limits themselves fall to the lower grade: 201 seconds give 3 stars, 200 give 2, 101 give 2
// and 100 give 1. It never returns 0, which finish() takes to mean that time ran out.
int BubbleGameManager::StarsFor(int secondsLeft) {
    if (secondsLeft > 200) return 3;
    if (secondsLeft > 100) return 2;
    return 1;
}

// Must run after findGameOver() and after BallDizaiesNumbers is filled, since it tests what both
// leave behind.
bool BubbleGameManager::checkLinks() {
    eng::LinkCheck links(*this);
    links.need("CoinController", coinManager())
        .need("ScoreController", scoreManager())
        .need("IGameOver on GameOverobj", IgameOver)
        .need("SourceText", SourceText)
        .need("DestinationText", DestinationText)
        .need("FirstText", FirstText)
        .need("OperationText", OperationText)
        .need("SecondText", SecondText)
        .need("ResultText", ResultText)
        .need("textStopwatch", textStopwatch)
        .need("imgTimeLine", imgTimeLine)
        .need("Canvas", Canvas)
        .need("cues", cues)
        .need("BubbleParent", BubbleParent)
        .need("a Number row of BallDizaies", BallDizaiesNumbers);
    // Without a usable row for an operation, MakeBubble() would return null and the spawner would
    // quietly skip that bubble, so a gap in the table is caught here instead.
    for (EnumOperationType op : {EnumOperationType::Plus, EnumOperationType::Minus, EnumOperationType::Multiply,
                                 EnumOperationType::DividedBy}) {
        bool found = false;
        for (const BallDizaynModel& row : BallDizaies)
            found = found || (row.ObjectType == EnumObjectType::Operation && row.OperationType == op && row.Bubble);
        links.need(("the " + toString(op) + " row of BallDizaies").c_str(), found);
    }
    return links.ok();
}

void BubbleGameManager::start() {
    findGameOver();
    BallDizaiesNumbers.clear();
    for (const BallDizaynModel& row : BallDizaies)
        if (row.ObjectType == EnumObjectType::Number && row.Bubble) BallDizaiesNumbers.push_back(row);
    if (!checkLinks()) {
        enabled = false;
        return;
    }
    // Without a chosen game nothing is set up and touches stay ignored.
    if (!beginRun()) return;
    bubbleCalcutorModel = BubbleCalcutorModel{};
    const BubbleGameModel model = BubbleQuestionGenerate().GenerateQuestion(run().Level, run().TopLevel);
    bubbleCalcutorModel.Destination = model.Destination;
    write(DestinationText, std::to_string(model.Destination));
    bubbleCalcutorModel.Source = model.Source;
    Stopwatch = kSeconds;
    IsLock = false;
    write(textStopwatch, std::to_string(Stopwatch));
    if (imgTimeLine) imgTimeLine->setFillAmount(0);
    clearOperation();
    playing_ = true;
    // The one question of the run: from the start number to the goal.
    run().Shown(std::to_string(model.Source) + " \xE2\x86\x92 " + std::to_string(model.Destination));
    startRoutine(Factory());
}

// Expects Source to hold the new result while FirstNumber still holds the old operand. After 7 + 5
// the label must be made first, as "7 + 5 = 12"; only then are the choices dropped and FirstNumber
// moved on to 12.
void BubbleGameManager::clearOperation() {
    BubbleCalcutorModel& m = bubbleCalcutorModel;
    if (m.SecondNumber) flyLabel();
    write(SourceText, std::to_string(m.Source));
    write(FirstText, std::to_string(m.Source));
    m.SecondNumber.reset();
    m.OperationType.reset();
    write(ResultText, kUnknown);
    write(OperationText, kEmpty);
    write(SecondText, kEmpty);
    m.FirstNumber = m.Source;
}

void BubbleGameManager::flyLabel() {
    const BubbleCalcutorModel& m = bubbleCalcutorModel;
    if (!Canvas || !SourceText || !m.SecondNumber || !m.OperationType) return;
    eng::GameObject& label = engine().instantiate(Canvas, &gameObject());
    engine().destroy(label, kFlyingLabelSeconds);
    // The whole calculation rises into the current number, so the child sees what it made.
    const std::string sum = std::to_string(m.FirstNumber) + " " + BubbleArithmetic::Sign(*m.OperationType) + " " +
                            std::to_string(*m.SecondNumber) + " = " + std::to_string(m.Source);
    if (auto* flight = label.getComponentInChildren<CanvasQuestion>(true))
        flight->Fly(SourceText->gameObject(), MathText::shown(sum));
}

// The digit and the operation may come in either order, and the calculation runs once both are
// there. A second digit before any operation replaces the first: 3, then 8, then Plus adds 8.
void BubbleGameManager::SetNumber(int number) {
    bubbleCalcutorModel.SecondNumber = number;
    write(SecondText, std::to_string(number));
    CalcutureOperation();
}

void BubbleGameManager::SetOperation(EnumOperationType op) {
    bubbleCalcutorModel.OperationType = op;
    write(OperationText, MathText::shown(BubbleArithmetic::Sign(op)));
    CalcutureOperation();
}

void BubbleGameManager::CalcutureOperation() {
    BubbleCalcutorModel& m = bubbleCalcutorModel;
    if (!m.SecondNumber || !m.OperationType) return;
    const std::optional<std::int32_t> result =
        BubbleArithmetic::Apply(*m.OperationType, m.FirstNumber, *m.SecondNumber);
    if (!result) {
        refuse();
        return;
    }
    m.Source = *result;
    clearOperation();
    if (cues) cues->Calculated();
    if (!reached()) return;
    // Fixed now; the run ends at the spawner's next step unless another touch moves away.
    starCount = StarsFor(Stopwatch);
    run().Answered(std::to_string(m.Source), true);
    if (cues) cues->Reached();
}

// Drops the digit but keeps the operation and the left operand. After 5 / 0 the sign stays, and
// touching a 5 next gives 5 / 5 = 1.
void BubbleGameManager::refuse() {
    bubbleCalcutorModel.SecondNumber.reset();
    write(SecondText, kEmpty);
    if (cues) cues->Refused();
}

void BubbleGameManager::update() {
    if (!playing_) return;
    if (eng::Collider2D* hit = WorldPress::pressed(engine(), "Ball")) touchBall(*hit);
}

void BubbleGameManager::touchBall(eng::Collider2D& hitCollider) {
    if (!playing_ || IsLock || GameManager::IsGameOver || engine().time().timeScale() != 1) return;
    auto* ball = hitCollider.gameObject().getComponent<BallBounce>();
    // A bubble that has burst on an edge may still be found by the press before it is removed, and
    // its digit must not count.
    if (!ball || ball->gameObject().isDestroyed()) return;
    if (ball->ObjectType == EnumObjectType::Operation)
        SetOperation(ball->OperationType);
    else
        SetNumber(ball->Number);
    // The bubble is used up even when its calculation was refused. It is read before it bursts,
    // and the default volume gives the full pop.
    ball->Explodebubble();
}

void BubbleGameManager::spawnBubble() {
    // The upper bound is left out, as the index drawn below from 0 to size() shows. So this gives
    // 1 or 2, and one of the two makes an operation bubble; the digits run from 0 to 9.
    if (eng::Random::range(1, 3) == 1) {
        MakeBubble(static_cast<EnumOperationType>(eng::Random::range(1, 5)));
        return;
    }
    if (BallDizaiesNumbers.empty()) return;
    const BallDizaynModel& row = BallDizaiesNumbers[eng::Random::range(0, static_cast<int>(BallDizaiesNumbers.size()))];
    MakeBubble(row, eng::Random::range(0, 10));
}

eng::GameObject* BubbleGameManager::MakeBubble(EnumOperationType op) {
    for (const BallDizaynModel& row : BallDizaies) {
        if (row.ObjectType != EnumObjectType::Operation || row.OperationType != op || !row.Bubble) continue;
        eng::GameObject& bubble = engine().instantiate(row.Bubble, BubbleParent);
        bubble.name = "Bubble_" + toString(op);
        if (auto* ball = bubble.getComponent<BallBounce>()) {
            ball->OperationType = op;
            ball->ObjectType = EnumObjectType::Operation;
        }
        return &bubble;
    }
    return nullptr;
}

eng::GameObject* BubbleGameManager::MakeBubble(const BallDizaynModel& row, int number) {
    if (!row.Bubble) return nullptr;
    eng::GameObject& bubble = engine().instantiate(row.Bubble, BubbleParent);
    bubble.name = "Bubble_" + std::to_string(number);
    if (auto* ball = bubble.getComponent<BallBounce>()) {
        ball->Number = number;
        ball->ObjectType = EnumObjectType::Number;
    }
    // The digit's label is expected on the first child of the bubble's first child. If the
    // template's nesting changes, the bubble still counts as its number but shows no digit.
    eng::GameObject* look = bubble.child(0);
    eng::GameObject* face = look ? look->child(0) : nullptr;
    if (auto* label = face ? face->getComponent<eng::Label>() : nullptr) label->text = std::to_string(number);
    return &bubble;
}

eng::Routine BubbleGameManager::Factory() {
    while (!reached()) {
        co_await eng::WaitForSeconds(1);
        --Stopwatch;
        write(textStopwatch, std::to_string(Stopwatch));
        if (Stopwatch <= 0) {
            run().Answered(std::to_string(bubbleCalcutorModel.Source), false);
            finish(0);
            co_return;
        }
        if (imgTimeLine) imgTimeLine->setFillAmount(imgTimeLine->fillAmount() + kTimeLineStep);
        spawnBubble();
    }
    IsLock = true;
    startRoutine(WonGame());
}

eng::Routine BubbleGameManager::WonGame() {
    int n = Stopwatch;
    // Pays once for each full pair of seconds. From 7 it pays at 7, 5 and 3 and stops at 1, three
    // payments; the odd second earns nothing.
    while (n >= 2) {
        write(textStopwatch, std::to_string(n));
        // The time line runs out with the seconds being paid.
        if (imgTimeLine) imgTimeLine->setFillAmount(1 - static_cast<float>(n - 2) * kTimeLineStep);
        coinManager()->SetMemory(kCoinsPerTwoSeconds);
        scoreManager()->SetMemory(kScorePerTwoSeconds);
        co_await eng::WaitForSeconds(0.01f);
        writeCounters();
        n -= 2;
    }
    write(textStopwatch, std::to_string(n));
    finish(starCount);
}

void BubbleGameManager::finish(int stars) {
    // A time-out (0 stars) has paid nothing: the seconds are paid out only for a goal reached.
    endRun(true, stars);
}
