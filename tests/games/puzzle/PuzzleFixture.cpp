/*
 * Drives a puzzle level through the same pointer input a finger gives, and reads back the row, the
 * sounds and the stored results. A level is entered first, which loads the scene and waits for
 * mixing; the drag helpers then share the finger position and the held piece, so picking up,
 * moving and letting go have to come in that order. Each movement step runs a frame, and positions
 * are measured after a fresh layout because the row shifts while a piece is dragged.
 */
#include "games/puzzle/PuzzleFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "games/puzzle/PuzzleGameController.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

namespace {
// Between the board and the row: no slot, no piece.
constexpr float kGapY = 1250;
} // namespace

void PuzzleFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

// The chosen game and level are set before the scene loads, because the scene starts from them.
// The controller is looked up again on each call, since the one from an earlier scene is gone.
void PuzzleFixture::open(int level) {
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::PuzzleGame) GameManager::ThisGameType = t;
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::PuzzleGame;
    record->OperationTypeId = EnumOperationType::None;
    record->Level = level;
    GameManager::GameLevel = record;
    load("PuzzleGame");
    game = find("PuzzleGameController")->getComponent<PuzzleGameController>();
}

// Waits at most 60 frames for mixing and stops as soon as it is done. The play log is cleared
// last, so played() counts from the moment the level is ready.
void PuzzleFixture::enter(int level) {
    open(level);
    for (int i = 0; i < 60 && !game->mixed(); ++i) frames(1);
    ASSERT_TRUE(game->mixed()) << "the board was never mixed";
    wait(0.3f); // the board fades in
    engine->audio().clearPlayLog();
}

// Slots and pieces are found by name, so slot i belongs to piece i wherever mixing has put it.
eng::GameObject* PuzzleFixture::slot(int i) const { return find("QuestionObjectParent/" + std::to_string(i)); }
eng::GameObject* PuzzleFixture::piece(int i) const { return find("AnwersObjectParent/" + std::to_string(i)); }

// Without the layout pass the rectangle could still be that of the row before its last change.
eng::Vec2 PuzzleFixture::centre(const eng::GameObject& o) const {
    eng::LayoutGroup::layoutAll(*engine);
    return eng::objectCanvasRect(o).center();
}

// The finger moves 30 units up after pressing, because a press alone does not start a drag.
void PuzzleFixture::pickUp(int i) {
    eng::GameObject* p = piece(i);
    ASSERT_NE(p, nullptr) << "no piece " << i;
    held.reset(p);
    finger = centre(*p);
    engine->input().pushPointerMove(finger);
    engine->input().pushPointerDown(finger);
    frames(1);
    moveTo(finger + eng::Vec2{0, -30});
}

// With six steps the finger covers a sixth of the way in each frame, so objects on the path are
// met; one step goes straight to the end.
void PuzzleFixture::moveTo(eng::Vec2 to, int steps) {
    const eng::Vec2 from = finger;
    for (int k = 1; k <= steps; ++k) {
        engine->input().pushPointerMove(eng::Vec2::lerp(from, to, static_cast<float>(k) / static_cast<float>(steps)));
        frames(1);
    }
    finger = to;
}

void PuzzleFixture::letGo() {
    engine->input().pushPointerUp(finger);
    frames(1);
}

// The piece leaves the row straight up to the empty strip and then jumps to the slot in one frame,
// so no other slot is under the finger on the way.
void PuzzleFixture::carry(int i, int j, bool release) {
    eng::GameObject* target = slot(j);
    ASSERT_NE(target, nullptr) << "no slot " << j;
    const eng::Vec2 at = centre(*target);
    pickUp(i);
    moveTo({finger.x, kGapY}, 1);
    moveTo(at, 1);
    if (release) letGo();
}

std::vector<std::string> PuzzleFixture::row() const {
    std::vector<std::string> names;
    // Inactive and destroyed children may still be in the list and are not part of the visible
    // row.
    for (auto& c : game->AnwersObjectParent->children())
        if (c->activeSelf() && !c->isDestroyed()) names.push_back(c->name);
    return names;
}

int PuzzleFixture::played(const std::string& clip) const {
    int n = 0;
    for (const eng::AudioPlay& p : engine->audio().playLog()) n += p.clip == clip;
    return n;
}

// No level is set in the query, so a caller that has played several picks its own row by level.
std::vector<std::shared_ptr<GameLevel>> PuzzleFixture::rows() const {
    GameLevel q;
    q.GameTypeId = EnumGameType::PuzzleGame;
    q.OperationTypeId = EnumOperationType::None;
    return GameLevelService().List(q);
}

std::string PuzzleFixture::text(const char* label) const { return find(label)->getComponent<eng::Label>()->text; }
