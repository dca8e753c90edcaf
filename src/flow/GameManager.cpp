// Start-up: the tables and the user record, loaded into the play state.
#include "flow/GameManager.h"

#include "engine/Engine.h"
#include "storage/BoughtLevelService.h"
#include "storage/CharacterService.h"
#include "storage/GameLevelService.h"
#include "storage/ResultStore.h"
#include "storage/StorageAttempt.h"
#include "storage/UserInfoService.h"

void GameManager::awake() {
    engine().time().setTimeScale(1.0f);
    // The menus read the user record; without one they would have nothing to show.
    if (!StorageAttempt::run("Start-up could not use the database", [this] { StartGame(); }) && !UserInfo) {
        // A file another program holds locked can still be read past the lock: the menus show
        // the stored gold and score, not a new player's.
        StorageAttempt::run("Start-up could not read the user row", [this] { UserInfo = UserInfoService().Get(0); });
        if (!UserInfo) {
            UserInfo = std::make_shared<::UserInfo>();
            UserInfo->Gold = 100;
        }
    }
}

void GameManager::StartGame() {
    // The first access of an install also seeds the database file.
    CharacterService().CreateDB();
    // Results kept from earlier in the run go in before the user row is read.
    ResultStore::Flush();
    GameLevelService().CreateDB();
    UserInfoService().CreateDB();
    BoughtLevelService().CreateDB();

    UserInfoService users;
    if (auto user = users.Get(0)) {
        UserInfo = user;
        return;
    }
    auto user = std::make_shared<::UserInfo>();
    user->Gold = 100;
    UserInfo = user;
    users.Create(*user);
}
