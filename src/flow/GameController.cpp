/*
 * Runs the pause menu, result screen and exits of a level, using static GameManager state and the
 * engine's time scale. start() resets both for a new run. GameOver() then marks the run as ended,
 * shows the result and saves it, after which update() sees the mark and starts LoadingView() once.
 * The pause methods check the same mark, so they do not restart the clock behind the result
 * screen.
 */
#include "flow/GameController.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/LevelHelper.h"
#include "flow/SceneOperation.h"
#include "flow/ads/Banner_Ads.h"
#include "flow/ads/Interstitial_Ads.h"
#include "storage/GameLevelService.h"
#include "storage/LevelProgress.h"
#include "storage/StorageAttempt.h"
#include "storage/UserInfoService.h"

namespace {
// Accepts null, so a panel that is not linked is skipped.
void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void GameController::start() {
    eng::LinkCheck(*this)
        .need("StarAnimationController", StarAnimationController)
        .need("InterstitialAds", InterstitialAds)
        .need("BannerAds", BannerAds)
        .need("GameCompletePanel", GameCompletePanel)
        .need("PauseMenu", PauseMenu)
        .need("AgainButton", AgainButton)
        .need("NewGameButton", NewGameButton)
        .need("ViewLoading", ViewLoading)
        .need("txtGameLevels", txtGameLevels)
        .need("ResultCoinText", ResultCoinText)
        .need("ResultScoreText", ResultScoreText);
    if (BannerAds) BannerAds->RemoveAds();
    hasCliclNextLevel = HasLoadingView = IsFinishLevel = false;
    // storeResult() and NextLevel() dereference these records unchecked, so a scene entered
    // without them goes to the main menu.
    if (!GameManager::ThisGameType || !GameManager::GameLevel) {
        SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu);
        return;
    }
    show(PauseMenu, false);
    for (eng::Label* l : txtGameLevels) SetLevel(l);
    // The flag is static and would carry over from the last run, making update() treat the new one
    // as finished.
    GameManager::IsGameOver = false;
    // Pausing and LoadingView() both leave the scale at 0.
    engine().time().setTimeScale(1);
}

void GameController::SetLevel(eng::Label* LevelText) {
    if (LevelText && GameManager::GameLevel) LevelText->text = std::to_string(GameManager::GameLevel->Level);
}

// While the run goes on, the menu's visibility decides the direction, so menu and clock change
// together. After the end it only opens the menu and leaves the clock alone.
void GameController::PauseToogle() {
    if (GameManager::IsGameOver) {
        show(PauseMenu, true);
        return;
    }
    if (PauseMenu && PauseMenu->activeSelf()) {
        show(PauseMenu, false);
        engine().time().setTimeScale(1);
    } else {
        engine().time().setTimeScale(0);
        show(PauseMenu, true);
    }
}

void GameController::Resume() {
    if (GameManager::IsGameOver) return;
    show(PauseMenu, false);
    engine().time().setTimeScale(1);
}

void GameController::Back() {
    if (GameManager::IsGameOver) LevelMenu();
    else PauseToogle();
}

void GameController::Restart() { SceneOperation::RealoadScene(engine()); }

void GameController::LevelMenu() { SceneOperation::GoScene(engine(), EnumSceneManager::Level); }

void GameController::GoToHome() { SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu); }

void GameController::StarAnimation(int SetStar) {
    if (StarAnimationController) StarAnimationController->setInteger("star", SetStar);
}

// Coins and score go to the user even for an unfinished run; the level's record is stored only for
// a finished one with at least one star.
void GameController::GameOver(bool IsFinish, int starCount, int bestScore, int coin, int totalScore) {
    GameManager::IsGameOver = true;
    show(GameCompletePanel, true);
    if (ResultCoinText) ResultCoinText->text = std::to_string(coin);
    if (ResultScoreText) ResultScoreText->text = std::to_string(totalScore);
    // The result screen is already up; a failure to save goes to the log only.
    StorageAttempt::run("Saving the level result failed", [&] {
        if (IsFinish) {
            IsFinishLevel = true;
            if (starCount >= 1) {
                // Saving comes first: an exception here skips the star animation, the button
                // switch and addToUser().
                storeResult(starCount, bestScore);
                StarAnimation(starCount);
                show(NewGameButton, true);
                show(AgainButton, false);
            } else {
                StarAnimation(0);
                show(NewGameButton, false);
                show(AgainButton, true);
            }
        }
        addToUser(coin, totalScore);
    });
    if (InterstitialAds) InterstitialAds->RequestAds();
}

// Stars and score are raised separately and never lowered: a record of 2 stars and 500 points
// after a run of 3 and 400 becomes 3 and 500. The changes go through a reference into the shared
// GameManager record.
void GameController::storeResult(int starCount, int bestScore) {
    GameLevel& level = *GameManager::GameLevel;
    if (starCount > level.StarCount) level.StarCount = starCount;
    if (bestScore > level.BestScore) level.BestScore = bestScore;
    if (LevelProgress::Stored(*GameManager::ThisGameType, level.Level))
        GameLevelService().Update(level);
    else
        GameLevelService().Create(level);
}

// Adds to a freshly read row, so 20 coins on 100 gold stores 120.
void GameController::addToUser(int coin, int totalScore) {
    UserInfoService users;
    auto row = users.Get(0);
    if (!row) {
        eng::Log::error("No user row to add the run's gold and score to");
        return;
    }
    row->Gold += coin;
    row->TotalScore += totalScore;
    // The session's volumes replace those just read, so this update does not write back older
    // settings.
    if (GameManager::UserInfo) {
        row->SoundVolume = GameManager::UserInfo->SoundVolume;
        row->MusicVolume = GameManager::UserInfo->MusicVolume;
    }
    users.Update(*row);
}

void GameController::NextLevel() {
    // Needs a finished run, and hasCliclNextLevel keeps a second tap from entering a level twice.
    if (!GameManager::IsGameOver || !IsFinishLevel || hasCliclNextLevel) return;
    hasCliclNextLevel = true;
    // The record may be the stored row of this level: raise a copy of its number, so a failed
    // entry cannot leave this row's Id paired with the next level's number.
    LevelHelper::GoGame(engine(), GameManager::GameLevel->Level + 1);
}

void GameController::update() {
    // GameOver() only sets the flag; HasLoadingView makes the routine start once rather than on
    // each frame after it.
    if (!GameManager::IsGameOver || HasLoadingView) return;
    show(ViewLoading, true);
    HasLoadingView = true;
    startRoutine(LoadingView());
}

eng::Routine GameController::LoadingView() {
    co_await eng::WaitForSeconds(2.0f);
    show(ViewLoading, false);
    // The clock stops only after the wait, giving effects on scaled time a chance to play first.
    engine().time().setTimeScale(0);
}
