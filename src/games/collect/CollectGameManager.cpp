// The collect game's spawning, questions, touches, lives and end of the level run.
#include "games/collect/CollectGameManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/i18n/Translator.h"
#include "flow/GameManager.h"
#include "games/collect/CollectGameItem.h"
#include "games/collect/CollectLevels.h"
#include "kit/HeartRow.h"
#include "kit/WorldPress.h"

namespace {
// Runs one level of the collect game from launch to result. start() resets the shared state and
// starts three spawn routines, which call generate() for as long as they live; update() passes
// presses to touchBall(), which judges them against QuestionObj. A right touch goes through
// progressBarCalcuture(), a wrong one through Damage(), and either may call endRun(). The wanted
// count, the lives and the bar's fill are the state that carries the run forward.
constexpr const char* kItemPrefix = "Item_";

/// A touched object leaves the "Item_" names, so a script's `tap Item_apple` always means one
/// that can still be touched.
void retire(eng::GameObject& object, const std::string& prefix) {
    const std::string item = kItemPrefix;
    // Only a name that starts with the prefix changes: "Item_apple" becomes "Collected_apple", and
    // an object renamed before keeps its name.
    if (object.name.rfind(item, 0) == 0) object.name = prefix + object.name.substr(item.size());
}
} // namespace

int CollectGameManager::RandomLength(int level, int kinds) {
    // With fewer kinds listed than the level wants it uses those there are.
    return std::max(0, std::min(CollectLevels::kinds(level), kinds));
}

eng::Vec2 CollectGameManager::LaunchImpulse(int level) {
    const float c = CollectLevels::launchRise(level);
    const float v = eng::Random::range(-c, c);
    // Between 0 and v whichever side of 0 v lies.
    const float y = eng::Random::range(std::min(0.0f, v), std::max(0.0f, v));
    return {kLaunchPush, y};
}

bool CollectGameManager::linked() {
    return eng::LinkCheck(*this)
        .need("factory1Obj", factory1Obj)
        .need("factory2Obj", factory2Obj)
        .need("factory3Obj", factory3Obj)
        .need("bar", bar)
        .need("ShouldSelectObj", ShouldSelectObj)
        .need("QuestionCount", QuestionCount)
        .need("QuestionName", QuestionName)
        .need("GameItems", GameItems)
        .need("FollowDestinationObj", FollowDestinationObj)
        .need("GameOverobj", GameOverobj)
        .need("IgameOver", IgameOver)
        .need("Heal", Heal)
        .need("Hearts", Hearts)
        .need("the CORRECT sound", sound(EnumAnwersStatus::CORRECT))
        .need("the WRONG sound", sound(EnumAnwersStatus::WRONG))
        .need("NewObjParticleEffect", NewObjParticleEffect)
        .need("destroyffect", destroyffect)
        .need("CoinController", coinManager())
        .need("ScoreController", scoreManager())
        .ok();
}

void CollectGameManager::start() {
    findGameOver();
    // Each missing link is logged; only the counters stop the game, the others cost what they show.
    if (!linked() && (!coinManager() || !scoreManager())) return;
    if (!beginRun()) return;
    level_ = run().Level;
    lives_ = FirstHealCount;
    if (Heal) Heal->text = std::to_string(lives_);
    if (Hearts) Hearts->Show(lives_);
    startRoutine(Factory_1());
    startRoutine(Factory_2());
    startRoutine(Factory_3());
    randomLength = RandomLength(level_, static_cast<int>(GameItems.size()));
    playing_ = true;
    Question();
}

void CollectGameManager::count(int value) {
    _count = value;
    if (_count <= 0) Question();
    if (QuestionCount) QuestionCount->text = std::to_string(_count);
    if (randomLength > 0) run().Shown(std::to_string(_count) + " " + QuestionObj.Name);
}

std::string CollectGameManager::kindName(int id) const {
    for (const CollectGameObjModel& kind : GameItems)
        if (kind.Id == id) return kind.Name;
    return {};
}

void CollectGameManager::Question() {
    if (randomLength <= 0) return;
    QuestionObj = GameItems[static_cast<std::size_t>(eng::Random::range(0, randomLength))];
    count(eng::Random::range(1, 5));
    if (QuestionName) QuestionName->text = eng::tr(QuestionObj.Name);
    if (!ShouldSelectObj) return;
    ShouldSelectObj->sprite = QuestionObj.Sprite;
    ShouldSelectObj->preserveAspect = true;
    if (NewObjParticleEffect)
        engine().instantiate(NewObjParticleEffect, &ShouldSelectObj->gameObject()).setLocalPosition({0, 0});
}

eng::Routine CollectGameManager::Factory(eng::GameObject* point, float wait) {
    for (;;) {
        co_await eng::WaitForSeconds(wait);
        // Tested after each wait: a missing spawn point leaves its routine ticking without
        // launching.
        if (point) generate(*point);
    }
}

void CollectGameManager::generate(eng::GameObject& targetobj) {
    if (randomLength <= 0) return;
    // Draws from the same range as Question(), so any kind that can be asked for can also appear.
    const CollectGameObjModel& kind = GameItems[static_cast<std::size_t>(eng::Random::range(0, randomLength))];
    eng::GameObject& instance = engine().instantiate(kind.GameObj, nullptr, targetobj.position());
    if (auto* body = instance.getComponent<eng::Rigidbody2D>()) body->addImpulse(LaunchImpulse(level_));
    if (auto* item = instance.getComponent<CollectGameItem>()) {
        // The identifier is compared at the moment of the touch, so an object already in flight
        // when the question changes is judged by the new question.
        item->ObjectId = kind.Id;
        item->effect = destroyffect;
    }
    // Bounds how many objects exist: 5 s at waits of 0.7, 1.05 and 1.0 s is about 17 at once.
    engine().destroy(instance, kLifeSeconds);
}

void CollectGameManager::update() {
    if (!playing_) return;
    if (eng::Collider2D* hit = WorldPress::pressed(engine(), "Ball")) touchBall(*hit);
}

const CollectGameSound* CollectGameManager::sound(EnumAnwersStatus status) const {
    for (const CollectGameSound& s : SoundEffects)
        if (s.AnwersStatus == status) return &s;
    return nullptr;
}

void CollectGameManager::touchBall(eng::Collider2D& hitCollider) {
    if (GameManager::IsGameOver || engine().time().timeScale() == 0) return;
    eng::GameObject& object = hitCollider.gameObject();
    auto* item = object.getComponent<CollectGameItem>();
    auto* body = object.getComponent<eng::Rigidbody2D>();
    if (!item || !body || item->IsTouched) return; // collected already
    const CollectGameSound* clip = sound(QuestionObj.Id == item->ObjectId ? EnumAnwersStatus::CORRECT
                                                                          : EnumAnwersStatus::WRONG);
    item->TouchAudioClip = clip ? clip->clip : nullptr;
    run().Answered(kindName(item->ObjectId), QuestionObj.Id == item->ObjectId);
    if (QuestionObj.Id == item->ObjectId) {
        // Physics lets go of it: from now on it only flies to the basket.
        body->setBodyType(eng::BodyType::Kinematic);
        body->setVelocity({});
        item->IsTouched = true;
        item->FollowObj = FollowDestinationObj;
        retire(object, "Collected_");
        progressBarCalcuture();
        item->PlaySound();
    } else {
        item->PlaySound();
        retire(object, "Burst_");
        item->Explode();
        Damage();
    }
}

void CollectGameManager::progressBarCalcuture() {
    coinManager()->SetMemory(kCoinsPerTouch);
    scoreManager()->SetMemory(kScorePerTouch);
    writeCounters();
    // Runs before the bar is checked, so even the touch that ends the run may bring up a new
    // question.
    count(_count - 1);
    if (!bar) return;
    float fill = bar->fillAmount() - kBarStep;
    // From a starting fill other than 1 the float steps may leave a crumb above 0; it is empty.
    if (fill < kBarStep * 1e-3f) fill = 0;
    bar->setFillAmount(fill);
    if (bar->fillAmount() <= 0) endRun(true, starCalcuture());
}

void CollectGameManager::Damage() {
    lives_ -= 1;
    if (Heal) Heal->text = std::to_string(lives_);
    if (Hearts) Hearts->Show(lives_);
    if (lives_ <= 0) endRun(true, 0);
}

// With 5 lives at the start: 5 left give 3 stars, 4 or 3 give 2, and 2 or 1 give 1. The half is
// taken in floats, 2.5; whole-number division would make it 2 and let 2 lives earn 2 stars.
int CollectGameManager::starCalcuture() const {
    if (lives_ == FirstHealCount) return 3;
    if (static_cast<float>(lives_) >= static_cast<float>(FirstHealCount) * 0.5f) return 2;
    return 1;
}
