// Entering a count-match level and reading and answering its board.
#include "games/countmatch/CountMatchFixture.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "flow/GameManager.h"
#include "games/countmatch/CountMatchController.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

void CountMatchFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

void CountMatchFixture::enter(int level) {
    // Both the game type and the level record have to be in place before the scene loads; without
    // a chosen type it leaves for the main menu.
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::MatchCountGame) GameManager::ThisGameType = t;
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::MatchCountGame;
    record->OperationTypeId = EnumOperationType::None;
    record->Level = level;
    GameManager::GameLevel = record;
    load("MatchCountGame");
    game = find("CountMatchController")->getComponent<CountMatchController>();
    frames(1);
    // Drops the sounds of the scene's start, so plays() counts from here.
    engine->audio().clearPlayLog();
}

// An option's first child is named after its kind and its second child carries the number label.
std::string CountMatchFixture::kindOf(int k) const { return game->Options[k]->child(0)->name; }

int CountMatchFixture::numberOf(int k) const {
    return std::stoi(game->Options[k]->child(1)->getComponent<eng::Label>()->text);
}

std::map<std::string, int> CountMatchFixture::board() const {
    std::map<std::string, int> counts;
    for (eng::GameObject* p : pictures()) ++counts[p->name];
    return counts;
}

// Compares each option with the pictures really on the board. With three apples, "3 apple" is
// right and "4 apple" wrong; a kind that is absent also counts as wrong. If nothing fits, the test
// is marked failed and 0 keeps the index valid.
int CountMatchFixture::option(bool right) const {
    const auto counts = board();
    for (int k = 0; k < 4; ++k) {
        const auto it = counts.find(kindOf(k));
        const bool counted = it != counts.end() && it->second == numberOf(k);
        if (counted == right) return k;
    }
    ADD_FAILURE() << "no " << (right ? "right" : "wrong") << " option on the board";
    return 0;
}

// The option is read from the screen at the time of the call, so the closing pause lets the next
// call see the next question.
void CountMatchFixture::answer(bool right) {
    game->CheckAnwers(option(right));
    pause();
}

// The extra 0.05 seconds carries the wait past the exact end of the pause.
void CountMatchFixture::pause() { wait(game->AnswerPause + 0.05f); }

std::vector<eng::GameObject*> CountMatchFixture::pictures() const {
    std::vector<eng::GameObject*> out;
    // Destroyed pictures can still be listed under the parent, and counting them would mix an old
    // question into the new one.
    for (auto& c : game->QuestionObjectParent->children())
        if (!c->isDestroyed()) out.push_back(c.get());
    return out;
}

std::vector<std::shared_ptr<GameLevel>> CountMatchFixture::rows() const {
    GameLevel q;
    q.GameTypeId = EnumGameType::MatchCountGame;
    q.OperationTypeId = EnumOperationType::None;
    return GameLevelService().List(q);
}

int CountMatchFixture::plays(const std::string& clip) const {
    int n = 0;
    for (const eng::AudioPlay& p : engine->audio().playLog()) n += p.clip == clip;
    return n;
}

std::string CountMatchFixture::text(const std::string& label) const {
    return find(label)->getComponent<eng::Label>()->text;
}
