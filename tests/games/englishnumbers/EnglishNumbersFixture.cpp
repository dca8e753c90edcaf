/*
 * Plays the English number game without a window, for tests to answer and inspect. enter() chooses
 * the game type and level, loads the scene and stores the controller in game, which most other
 * helpers read, so it has to come first. answer() waits through settle() before it clicks, so the
 * number it picks belongs to the current question.
 */
#include "games/englishnumbers/EnglishNumbersFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Label.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/englishnumbers/EnglishNumberGameController.h"
#include "kit/AnswerMoment.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"

void EnglishNumbersFixture::SetUp() {
    GameFixture::SetUp();
    GameManager().StartGame(); // tables and the user row with 100 gold
}

void EnglishNumbersFixture::enter(int level) {
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::EnglishNumberGame) GameManager::ThisGameType = t;
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = EnumGameType::EnglishNumberGame;
    record->OperationTypeId = EnumOperationType::None;
    record->Level = level;
    GameManager::GameLevel = record;
    load("EnglishNumbers");
    game = find("EnglishNumberGameController")->getComponent<EnglishNumberGameController>();
}

int EnglishNumbersFixture::asked() const { return game->Question.Number; }

// Takes the first button that differs from the number asked. With none it marks the test failed
// and returns -1.
int EnglishNumbersFixture::other() const {
    for (int n : shownNumbers())
        if (n != asked()) return n;
    ADD_FAILURE() << "no other number on screen";
    return -1;
}

void EnglishNumbersFixture::answer(bool right) {
    settle();
    game->TaskOnClick(right ? asked() : other());
}

void EnglishNumbersFixture::settle() {
    // Stops after 120 frames even if the answer moment stays busy, so a stuck one cannot hang the
    // test.
    for (int i = 0; i < 120 && game->answerMoment->Busy(); ++i) frames(1);
}

std::vector<int> EnglishNumbersFixture::shownNumbers() const {
    std::vector<int> out;
    for (auto& button : game->ParentObj->children())
        out.push_back(std::stoi(button->child(0)->getComponent<eng::Label>()->text));
    return out;
}

std::vector<std::string> EnglishNumbersFixture::voicesSaid() const {
    std::vector<std::string> out;
    for (const eng::AudioPlay& p : engine->audio().playLog())
        if (!p.oneShot && p.clip.rfind("Sounds/Numbers/", 0) == 0) out.push_back(p.clip);
    return out;
}

std::string EnglishNumbersFixture::text(const std::string& name) const {
    return find(name)->getComponent<eng::Label>()->text;
}

std::vector<std::shared_ptr<GameLevel>> EnglishNumbersFixture::rows() const {
    GameLevel q;
    q.GameTypeId = EnumGameType::EnglishNumberGame;
    q.OperationTypeId = EnumOperationType::None;
    return GameLevelService().List(q);
}

GameController& EnglishNumbersFixture::inGame() const {
    return *find("GameController")->getComponent<GameController>();
}
