// Entering a balance level and reading and answering its question.
#include "games/bigorsmall/BigOrSmallFixture.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "games/bigorsmall/BigOrSmallController.h"
#include "kit/AnswerMoment.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

// Prepares and drives a balance level for the tests. SetUp makes the user row, enter selects the
// game and level before loading the scene, and the readers and answer then work through the
// controller it found. So enter must come first, and again after a scene load, to renew that
// pointer.
void BigOrSmallFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

void BigOrSmallFixture::enter(int level) {
    open(level);
    pause();
}

void BigOrSmallFixture::open(int level) {
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::BigOrSmallGame) GameManager::ThisGameType = t;
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::BigOrSmallGame;
    record->OperationTypeId = EnumOperationType::None;
    record->Level = level;
    GameManager::GameLevel = record;
    load("BigOrSmallGame");
    game = find("BigOrSmallController")->getComponent<BigOrSmallController>();
    frames(1);
    engine->audio().clearPlayLog();
}

std::string BigOrSmallFixture::optionText(int k) const {
    return game->Options[k]->child(0)->getComponent<eng::Label>()->text;
}

// Compares button 0 with the answer held by the rules. With 7 as the answer on button 0, true
// gives 0 and false gives 1. Call it once the pause is over: after a right answer the rules
// already hold the next question while the buttons still show the old one.
int BigOrSmallFixture::option(bool right) const {
    const bool first = optionText(0) == std::to_string(game->anwers);
    return first == right ? 0 : 1;
}

void BigOrSmallFixture::answer(bool right) {
    game->CheckAnwers(option(right));
    pause();
}

void BigOrSmallFixture::pause() {
    frames(1);
    // The moment after the answer, then the lever's swing to the next pair.
    for (int i = 0; i < 120 && game->answerMoment->Busy(); ++i) frames(1);
}

std::string BigOrSmallFixture::shown() const {
    return game->txt_Weight_1->text + " " + game->txt_Weight_2->text + " | " + optionText(0) + " " + optionText(1);
}

// No level is set in the query; the tests rely on getting the rows of different levels together.
std::vector<std::shared_ptr<GameLevel>> BigOrSmallFixture::rows() const {
    GameLevel q;
    q.GameTypeId = EnumGameType::BigOrSmallGame;
    q.OperationTypeId = EnumOperationType::None;
    return GameLevelService().List(q);
}

int BigOrSmallFixture::plays(const std::string& clip) const {
    int n = 0;
    for (const eng::AudioPlay& p : engine->audio().playLog()) n += p.clip == clip;
    return n;
}

std::string BigOrSmallFixture::text(const std::string& label) const {
    return find(label)->getComponent<eng::Label>()->text;
}
