/*
 * Puts a war level into the state a test needs and then drives it frame by frame. The chosen game
 * type and level go into GameManager's static fields, the scene is loaded from them, and the two
 * controllers found there are kept as raw pointers that the other helpers reach through, so
 * enter() has to come first. Waiting is done in bounded loops, so a motion that never ends fails
 * the test instead of hanging it.
 */
#include "games/war/WarFixture.h"

#include "engine/anim/Animator.h"
#include "flow/GameManager.h"
#include "games/war/EnemyController.h"
#include "games/war/Player.h"
#include "games/war/WarGameController.h"
#include "kit/AnswerMoment.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

void WarFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

// The statics must be set before load(), because the scene looks at them as it starts and leaves
// for the main menu without a game type. Calling this again replaces both controller pointers.
void WarFixture::enter(EnumOperationType op, int level) {
    operation = op;
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::WarGame && t->OperationTypeId == op) GameManager::ThisGameType = t;
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::WarGame;
    record->OperationTypeId = op;
    record->Level = level;
    GameManager::GameLevel = record;
    load("WarGame");
    game = find("WarGameController")->getComponent<WarGameController>();
    enemies = find("enemyController")->getComponent<EnemyController>();
}

// Comparing the match with `right` lets one loop serve both cases. If the right option is at index
// 0, option(true) gives 0 and option(false) gives 1. With no fitting option the test is marked
// failed and 0 is returned.
int WarFixture::option(bool right) const {
    const auto& options = game->questionDto.Options;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if ((options[i] == game->questionDto.CharAnwers()) == right) return i;
    ADD_FAILURE() << "no " << (right ? "right" : "wrong") << " option";
    return 0;
}

void WarFixture::answer(bool right) {
    nextQuestion();
    game->CheckAnwers(option(right));
}

void WarFixture::nextQuestion() {
    ASSERT_TRUE(until([this] { return !game->answerMoment->Busy(); }, 120)) << "the answer moment does not end";
}

// The condition is tested before each frame and once more after the last, so one that already
// holds steps no frame.
bool WarFixture::until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        frames(1);
    }
    return done();
}

// An enemy attack whose bullet has not left yet is not noticed here, so wrongAndHit() waits for
// the hit first. A missing animator counts as calm, as the hero may be gone.
void WarFixture::settle() {
    frames(1);
    bool calm = until([this] {
        eng::Animator* a = playerAnimator();
        return flyingBullets() == 0 && (!a || a->getInteger("condition") == 0);
    });
    ASSERT_TRUE(calm) << "shots still going on";
}

void WarFixture::wrongAndHit() {
    Player* hero = player();
    ASSERT_NE(hero, nullptr);
    // Health reads 0 until the first hit, so 0 stands for full here: with 5 lives the wait below
    // is for 4.
    int before = hero->InstantHeal() == 0 ? hero->FullHeal() : hero->InstantHeal();
    answer(false);
    // player() is looked up anew each time, since the hit may destroy the hero and leave `hero`
    // dangling.
    ASSERT_TRUE(until([&] { return !player() || player()->InstantHeal() == before - 1; })) << "the enemy bullet missed";
    settle();
}

int WarFixture::flyingBullets() const {
    int n = 0;
    engine->forEachObject([&](eng::GameObject& o) { n += o.tag == "Bullet" && !o.isDestroyed(); });
    return n;
}

int WarFixture::count(const std::string& name) const {
    int n = 0;
    engine->forEachObject([&](eng::GameObject& o) { n += o.name == name && !o.isDestroyed(); });
    return n;
}

std::vector<std::shared_ptr<GameLevel>> WarFixture::rows() const {
    GameLevel q;
    q.GameTypeId = EnumGameType::WarGame;
    q.OperationTypeId = operation;
    return GameLevelService().List(q);
}

// find() can still return an object already marked destroyed, so that is ruled out here and
// callers see null as soon as the hero is lost.
Player* WarFixture::player() const {
    eng::GameObject* o = find("player");
    return o && !o->isDestroyed() ? o->getComponent<Player>() : nullptr;
}

eng::Animator* WarFixture::playerAnimator() const {
    eng::GameObject* o = find("player");
    return o ? o->getComponent<eng::Animator>() : nullptr;
}
