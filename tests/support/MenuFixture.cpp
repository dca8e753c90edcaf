#include "support/MenuFixture.h"

#include "engine/platform/WebLink.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "kit/DefaultSettings.h"
#include "kit/UIBackgroundMusicManager.h"
#include "mainmenu/RankMenuController.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"
#include "storage/UserInfoService.h"
#include "support/GrownUp.h"

namespace {
void resetMenuState() {
    RankMenuController::ViewRank.clear();
    RankMenuController::RankPanelInstance.reset();
    UIBackgroundMusicManager::UIBackgroundMusicManagerObject.reset();
    // They point into the mixer of an engine that is gone.
    DefaultSettings::ButtonClickSoundEffect = nullptr;
    DefaultSettings::AudioMixer = nullptr;
    DefaultSettings::Music = nullptr;
    DefaultSettings::Effect = nullptr;
    // An empty function removes the interceptor, whose lambda holds a pointer to the fixture and
    // must not outlive it.
    eng::WebLink::setInterceptor({});
}
} // namespace

void MenuFixture::SetUp() {
    resetMenuState();
    GameFixture::SetUp();
    // Set after resetMenuState(), which would otherwise clear it again.
    eng::WebLink::setInterceptor([this](const std::string& url) { openedUrls.push_back(url); });
}

void MenuFixture::TearDown() {
    GameFixture::TearDown();
    resetMenuState();
    GameManager::ThisGameType.reset();
    GameManager::GameLevel.reset();
    GameManager::UserInfo.reset();
}

void MenuFixture::storeLevels(EnumGameType game, EnumOperationType op, const std::vector<int>& levels, int stars) {
    GameLevelService service;
    service.CreateDB();
    for (int level : levels) {
        GameLevel row;
        row.GameTypeId = game;
        row.OperationTypeId = op;
        row.Level = level;
        row.StarCount = stars;
        // Derives a score from the stars: 3 stars store 300.
        row.BestScore = 100 * stars;
        service.Create(row);
    }
}

// Both ends are included, so 1 to 3 stores three rows; a `first` above `last` stores none.
void MenuFixture::storeLevelRange(EnumGameType game, EnumOperationType op, int first, int last, int stars) {
    std::vector<int> levels;
    for (int level = first; level <= last; ++level) levels.push_back(level);
    storeLevels(game, op, levels, stars);
}

void MenuFixture::setGold(int gold) {
    UserInfoService users;
    users.CreateDB();
    if (auto user = users.Get(0)) {
        user->Gold = gold;
        users.Update(*user);
        return;
    }
    UserInfo user;
    user.Gold = gold;
    users.Create(user);
}

// A user must already be stored, for example by setGold().
int MenuFixture::storedGold() { return UserInfoService().Get(0)->Gold; }

void MenuFixture::choose(EnumSceneManager scene, EnumOperationType op) {
    for (auto& row : GameTypeService().List())
        if (row->SceneId == scene && row->OperationTypeId == op) GameManager::ThisGameType = row;
    ASSERT_NE(GameManager::ThisGameType, nullptr);
}

void MenuFixture::enterGame(EnumSceneManager scene, int level) {
    // Cleared first because the loop keeps the first matching row and skips the rest once one is
    // set.
    GameManager::ThisGameType.reset();
    for (auto& row : GameTypeService().List())
        if (row->SceneId == scene && !GameManager::ThisGameType) GameManager::ThisGameType = row;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(GameManager::ThisGameType, nullptr) << toString(scene);
    auto record = std::make_shared<GameLevel>();
    record->GameTypeId = GameManager::ThisGameType->GameTypeId;
    record->OperationTypeId = GameManager::ThisGameType->OperationTypeId;
    record->Level = level;
    GameManager::GameLevel = record;
    load(toString(scene));
    frames(2);
}

bool MenuFixture::holdAndTypeTheGrownUpAnswer() {
    eng::GameObject* hold = find("HoldButton");
    EXPECT_NE(hold, nullptr) << "no parent gate open";
    if (!hold) return false;
    pushPress(*hold);
    wait(3.2f);
    pushRelease(*hold);
    frames(1);
    const int right = grownUpAnswer(text("QuestionText"));
    EXPECT_GT(right, 0) << text("QuestionText");
    if (right <= 0) return false;
    for (char d : std::to_string(right)) tap(std::string("Key") + d);
    return true;
}

std::string MenuFixture::text(const std::string& name) const {
    // EXPECT is used because ASSERT cannot return from a function with a result; a missing object
    // or label fails the test and gives "".
    eng::GameObject* o = find(name);
    EXPECT_NE(o, nullptr) << name;
    auto* label = o ? o->getComponent<eng::Label>() : nullptr;
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text : "";
}
