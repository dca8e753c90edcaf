/*
 * Puts the static run state in place, loads the scene, and then works on the manager found in it.
 * SetUp has to fill the tables before enter can look up the game type, and enter has to run before
 * numbers are set or bubbles made, because those go through the `game` pointer it fills. Touches
 * are handed straight to the manager, while results are read back from labels, tags and stored
 * rows.
 */
#include "games/bubble/BubbleFixture.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "games/bubble/BubbleGameManager.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

BubbleKind op(EnumOperationType o) { return {o, 0}; }
BubbleKind digit(int d) { return {EnumOperationType::None, d}; }

void BubbleFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

void BubbleFixture::enter(int level) {
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::BubbleGame) GameManager::ThisGameType = t;
    // Type and level must both be set before the load, since the starting scene reads them; with
    // neither chosen it leaves for the main menu.
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::BubbleGame;
    record->OperationTypeId = EnumOperationType::None;
    record->Level = level;
    GameManager::GameLevel = record;
    load("Bubble");
    game = find("BubbleGameManager")->getComponent<BubbleGameManager>();
}

void BubbleFixture::setNumbers(int source, int goal) {
    game->bubbleCalcutorModel.Source = source;
    game->bubbleCalcutorModel.Destination = goal;
    game->DestinationText->text = std::to_string(goal);
    game->clearOperation();
}

eng::GameObject& BubbleFixture::make(BubbleKind kind) {
    eng::GameObject* made = nullptr;
    if (kind.op != EnumOperationType::None)
        made = game->MakeBubble(kind.op);
    else
        made = game->MakeBubble(game->BallDizaiesNumbers.front(), kind.digit);
    EXPECT_NE(made, nullptr);
    frames(1); // its collider joins the world
    return *made;
}

eng::Ref<eng::GameObject> BubbleFixture::touch(BubbleKind kind) {
    eng::GameObject& bubble = make(kind);
    // Calling the handler directly makes the touch independent of where the bubble is and of what
    // covers it.
    game->touchBall(*bubble.getComponent<eng::Collider2D>());
    return eng::Ref<eng::GameObject>(&bubble);
}

bool BubbleFixture::until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        frames(1);
    }
    // A last look after the final frame, so a condition met by frame `maxFrames` still counts.
    return done();
}

bool BubbleFixture::nextTick() {
    const std::string now = text("textStopwatch");
    // 90 frames are 1.5 seconds, enough to see one step of a clock that moves once a second.
    return until([&] { return text("textStopwatch") != now; }, 90);
}

std::string BubbleFixture::text(const std::string& name) const {
    eng::GameObject* o = find(name);
    auto* label = o ? o->getComponent<eng::Label>() : nullptr;
    return label ? label->text : "(no " + name + ")";
}

int BubbleFixture::bubbles() const {
    int n = 0;
    // Objects already marked destroyed can still be visited, so they are left out; each match adds
    // 1.
    engine->forEachObject([&](eng::GameObject& o) { n += o.tag == "Ball" && !o.isDestroyed(); });
    return n;
}

int BubbleFixture::count(const std::string& name) const {
    int n = 0;
    engine->forEachObject([&](eng::GameObject& o) { n += o.name == name && !o.isDestroyed(); });
    return n;
}

std::shared_ptr<GameLevel> BubbleFixture::storedRow(int level) const {
    GameLevel q;
    q.GameTypeId = EnumGameType::BubbleGame;
    q.OperationTypeId = EnumOperationType::None;
    q.Level = level;
    auto rows = GameLevelService().List(q);
    return rows.empty() ? nullptr : rows.front();
}
