/*
 * Starts a collect level from static run state and plays it through real pointer presses on
 * objects placed by hand. SetUp creates the tables that enter searches, and enter fills the `game`
 * pointer that place depends on for the kinds and the current question. Outcomes are then read
 * from labels, object names, the audio log and stored rows.
 */
#include "games/collect/CollectFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "flow/GameManager.h"
#include "games/collect/CollectGameItem.h"
#include "games/collect/CollectGameManager.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

void CollectFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

void CollectFixture::enter(int level) {
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::CollectGame) GameManager::ThisGameType = t;
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::CollectGame;
    record->OperationTypeId = EnumOperationType::None;
    record->Level = level;
    // The level has to be there before the load; without it the scene stays idle, with no question
    // and no kinds.
    GameManager::GameLevel = record;
    load("Collect");
    game = find("CollectGameManager")->getComponent<CollectGameManager>();
}

eng::GameObject& CollectFixture::place(bool wanted, eng::Vec2 at) {
    const CollectGameObjModel* kind = &game->QuestionObj;
    // The loop runs on to the last kind that differs from the wanted one: of four kinds, 3 is
    // taken, or 2 when 3 is wanted. With fewer than two kinds in use the wanted one would remain.
    if (!wanted)
        for (int k = 0; k < game->randomLength; ++k)
            if (game->GameItems[static_cast<std::size_t>(k)].Id != game->QuestionObj.Id) kind = &game->GameItems[k];
    eng::GameObject& o = engine->instantiate(kind->GameObj, nullptr, at);
    auto* item = o.getComponent<CollectGameItem>();
    item->ObjectId = kind->Id;
    item->effect = game->destroyffect;
    // No push is given either, so without gravity the object stays under the finger.
    o.getComponent<eng::Rigidbody2D>()->setGravityScale(0);
    return o;
}

void CollectFixture::touchAt(eng::Vec2 at) {
    // Input takes canvas coordinates, so the world point goes through the camera first.
    const eng::Vec2 p = engine->mainCamera()->worldToCanvas(at);
    engine->input().pushPointerDown(p);
    // Press and release each get a frame of their own, so the game sees them one after the other.
    frames(1);
    engine->input().pushPointerUp(p);
    frames(1);
}

void CollectFixture::touch(bool wanted) {
    eng::GameObject& o = place(wanted);
    touchAt(o.position());
}

std::vector<eng::GameObject*> CollectFixture::items() const {
    std::vector<eng::GameObject*> out;
    engine->forEachObject([&](eng::GameObject& o) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (!o.isDestroyed() && o.name.rfind("Item_", 0) == 0) out.push_back(&o);
    });
    return out;
}

std::vector<std::shared_ptr<GameLevel>> CollectFixture::rows() const {
    GameLevel q;
    q.GameTypeId = EnumGameType::CollectGame;
    q.OperationTypeId = EnumOperationType::None;
    return GameLevelService().List(q);
}

std::string CollectFixture::text(const std::string& name) const {
    eng::GameObject* o = find(name);
    return o ? o->getComponent<eng::Label>()->text : "";
}

int CollectFixture::plays(const std::string& clip) const {
    int n = 0;
    for (const eng::AudioPlay& p : engine->audio().playLog()) n += p.clip == clip;
    return n;
}
