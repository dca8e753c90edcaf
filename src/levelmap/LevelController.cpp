#include "levelmap/LevelController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/GameManager.h"
#include "flow/LevelHelper.h"
#include "flow/SceneOperation.h"
#include "levelmap/LevelMapFeedback.h"
#include "storage/LevelProgress.h"
#include "storage/LevelPurchase.h"
#include "storage/ResultStore.h"
#include "storage/StorageAttempt.h"
#include "storage/UserInfoService.h"

namespace {
eng::Label* labelOf(eng::GameObject* o) { return o ? o->getComponent<eng::Label>() : nullptr; }

/// Child `a`, then its child `b` (nullptr when missing).
eng::GameObject* childPath(eng::GameObject& root, int a, int b) {
    eng::GameObject* first = root.child(a);
    return first ? first->child(b) : nullptr;
}
} // namespace

void LevelController::start() {
    eng::LinkCheck(*this)
        .need("Parrent", Parrent)
        .need("pageScrollView", pageScrollView)
        .need("LevelPage", LevelPage)
        .need("LevelButton", LevelButton)
        .need("CoinController", coinManager())
        .need("ScoreController", scoreManager());
    // Results kept from earlier go in first, so the map shows them.
    ResultStore::Flush();
    StorageAttempt::run("Level map cannot read the user row", [] {
        if (auto user = UserInfoService().Get(0)) GameManager::UserInfo = user;
    });
    startMoney = 0;
    engine().time().setTimeScale(1.0f);
    if (const auto& user = GameManager::UserInfo) {
        if (ICoin* coins = coinManager()) coins->WriteTexts(user->Gold);
        if (IScore* score = scoreManager()) score->WriteTexts(user->TotalScore);
    }
    const auto type = GameManager::ThisGameType;
    if (!type) {
        SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu);
        return;
    }

    std::vector<std::shared_ptr<GameLevel>> rows;
    StorageAttempt::run("Level map cannot read the stored levels", [&] { rows = LevelProgress::Stored(*type); });
    if (!rows.empty()) CurrentLevel = LevelProgress::NextLevel(*type, rows);
    std::vector<int> bought;
    StorageAttempt::run("Level map cannot read the bought levels", [&] { bought = LevelPurchase::Bought(*type); });

    int page = -1;
    bool found = false;
    for (int i = 1; i <= type->LevelMaxCount; ++i) {
        if ((i - 1) % kPageSize == 0) {
            InstantiatePageClone();
            if (!found) ++page;
        }
        std::shared_ptr<GameLevel> row;
        for (auto& r : rows)
            if (r->Level == i) {
                row = r;
                break;
            }
        EnumLevelButton state = EnumLevelButton::Lock;
        if (row) {
            state = EnumLevelButton::Old;
        } else if (i == CurrentLevel) {
            state = EnumLevelButton::Current;
            found = true;
        } else if (std::find(bought.begin(), bought.end(), i) != bought.end()) {
            // Paid for and not yet played to a result: open, like the current level.
            state = EnumLevelButton::Current;
        }
        InstantiateButtonClone(state, i, row);
    }
    startRoutine(changePAge(page));
}

void LevelController::InstantiatePageClone() {
    eng::GameObject& page = engine().instantiate(LevelPage, Parrent);
    LevelPageClone = &page;
    if (Parrent) Parrent->setAsLastSibling();
    page.setLocalScale({1, 1});
}

void LevelController::InstantiateButtonClone(EnumLevelButton enumLevelButton, int levelNumber,
                                             const std::shared_ptr<GameLevel>& gameLevel) {
    eng::GameObject& button = engine().instantiate(LevelButton, LevelPageClone);
    button.name = "Level" + std::to_string(levelNumber);
    buttons_[levelNumber].reset(&button);
    if (LevelPageClone) LevelPageClone->setAsLastSibling();
    button.setLocalScale({1, 1});

    const int state = static_cast<int>(enumLevelButton);
    if (enumLevelButton == EnumLevelButton::Lock) {
        int price = 0;
        if (levelNumber >= CurrentLevel) {
            startMoney += kLevelPrice;
            price = startMoney;
        }
        if (eng::GameObject* pressed = childPath(button, 0, 0))
            pressed->addComponent<eng::Button>().addListener([this, levelNumber, price] { GoGame(levelNumber, price); });
        eng::GameObject* priceHolder = childPath(button, 0, 1);
        if (eng::Label* priceText = labelOf(priceHolder ? priceHolder->child(0) : nullptr))
            priceText->text = std::to_string(startMoney);
        if (eng::GameObject* number = button.child(3)) number->setActive(false);
        // The locked face keeps a quieter number of its own: a child still finds the level.
        if (eng::Label* lockNumber = labelOf(childPath(button, 0, 2))) lockNumber->text = std::to_string(levelNumber);
    } else {
        // A bought level above the current one keeps its price step, so the levels after it
        // cost what they cost before it was bought.
        if (levelNumber > CurrentLevel) startMoney += kLevelPrice;
        if (eng::GameObject* pressed = childPath(button, state, 0))
            pressed->addComponent<eng::Button>().addListener([this, levelNumber] { GoGame(levelNumber, 0); });
        if (enumLevelButton == EnumLevelButton::Old && gameLevel)
            if (eng::GameObject* stars = childPath(button, 2, 1)) starCalcutor(*stars, gameLevel->StarCount);
    }
    if (eng::GameObject* face = button.child(state)) face->setActive(true);
    if (eng::Label* number = labelOf(button.child(3))) number->text = std::to_string(levelNumber);
}

void LevelController::starCalcutor(eng::GameObject& _transform, int starCount) {
    // The stars stand left to right and fill from the left, as the result screen's do; a count
    // no result can have shows none.
    const int shown = starCount >= 1 && starCount <= 3 ? starCount : 0;
    for (int i = 0; i < 3; ++i)
        if (eng::GameObject* star = _transform.child(i)) star->setActive(i < shown);
}

eng::Routine LevelController::changePAge(int page) {
    co_await eng::WaitForSeconds(0.2f);
    if (pageScrollView) pageScrollView->changePage(page);
}

void LevelController::GoGame(std::int32_t LevelNumber, std::int32_t coin) {
    // A second press while the first one's level is on its way would pay or enter twice.
    if (entering_) return;
    const int gold = GameManager::UserInfo ? GameManager::UserInfo->Gold : 0;
    eng::GameObject* button = buttons_.count(LevelNumber) ? buttons_[LevelNumber].get() : nullptr;
    if (coin != 0 && gold < coin) {
        if (feedback && button) feedback->TooDear(*button, coin);
        return;
    }
    if (coin > 0) {
        const auto type = GameManager::ThisGameType;
        if (!type) return;
        // Unpaid levels stay closed; a paid one stays open until it is played.
        std::optional<int> left;
        if (!StorageAttempt::run("Level " + std::to_string(LevelNumber) + " could not be paid",
                                 [&] { left = LevelPurchase::Buy(*type, LevelNumber, coin); }))
            return;
        if (!left) {
            // The file holds less gold than the screen showed (changed meanwhile).
            if (feedback && button) feedback->TooDear(*button, coin);
            return;
        }
        if (GameManager::UserInfo) GameManager::UserInfo->Gold = *left;
        if (feedback && button) {
            entering_ = true;
            feedback->Pay(*button, gold, coin, [this, LevelNumber] { LevelHelper::GoGame(engine(), LevelNumber); });
            return;
        }
    }
    entering_ = true;
    LevelHelper::GoGame(engine(), LevelNumber);
}

void LevelController::GoToHome() { SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu); }
