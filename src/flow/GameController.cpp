// The in-game controller: level labels, pause menu, result screen, storing the result.
#include "flow/GameController.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/LevelHelper.h"
#include "flow/SceneOperation.h"
#include "flow/ads/Banner_Ads.h"
#include "flow/ads/Interstitial_Ads.h"
#include "model/Saturating.h"
#include "storage/ResultStore.h"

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
        .need("AllDoneBadge", AllDoneBadge)
        .need("ViewLoading", ViewLoading)
        .need("txtGameLevels", txtGameLevels)
        .need("ResultCoinText", ResultCoinText)
        .need("ResultScoreText", ResultScoreText)
        .need("ResultTitles", ResultTitles);
    if (BannerAds) BannerAds->RemoveAds();
    hasCliclNextLevel = HasLoadingView = IsFinishLevel = false;
    if (!GameManager::ThisGameType || !GameManager::GameLevel) {
        SceneOperation::GoScene(engine(), EnumSceneManager::MainMenu);
        return;
    }
    show(PauseMenu, false);
    show(AllDoneBadge, false);
    for (eng::Label* l : txtGameLevels) SetLevel(l);
    GameManager::IsGameOver = false;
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
    ShowTitle(SetStar);
}

void GameController::ShowTitle(int stars) {
    // The stars' animator keeps the titles so once it runs; before its first update the panel
    // would show all four over each other.
    for (size_t k = 0; k < ResultTitles.size(); ++k)
        if (eng::Label* title = ResultTitles[k]) title->color.a = static_cast<int>(k) == stars ? 255 : 0;
}

void GameController::GameOver(bool IsFinish, int starCount, int bestScore, int coin, int totalScore) {
    GameManager::IsGameOver = true;
    // A run without a result reads as one to try again, like a run without stars.
    ShowTitle(0);
    show(GameCompletePanel, true);
    if (ResultCoinText) ResultCoinText->text = std::to_string(coin);
    if (ResultScoreText) ResultScoreText->text = std::to_string(totalScore);
    RunResult result;
    result.answers = std::move(answers_);
    result.run = std::move(record_);
    answers_.clear();
    record_.reset();
    result.coin = coin;
    result.score = totalScore;
    if (IsFinish) {
        IsFinishLevel = true;
        if (starCount >= 1) {
            GameLevel& level = *GameManager::GameLevel;
            level.StarCount = std::max(level.StarCount, starCount);
            level.BestScore = std::max(level.BestScore, bestScore);
            result.level = level;
            StarAnimation(starCount);
            // After the last level there is no next one to offer: the child has done them all.
            const bool last = OnLastLevel();
            show(NewGameButton, !last);
            show(AllDoneBadge, last);
            show(AgainButton, false);
        } else {
            StarAnimation(0);
            show(NewGameButton, false);
            show(AgainButton, true);
        }
    }
    if (GameManager::UserInfo) {
        result.hasVolumes = true;
        result.soundVolume = GameManager::UserInfo->SoundVolume;
        result.musicVolume = GameManager::UserInfo->MusicVolume;
    }
    // The result screen is up already; a result the database cannot take now is kept and
    // stored at the next chance, never half.
    ResultStore::Save(result, GameManager::GameLevel.get());
    saved_ = std::move(result);
    if (InterstitialAds) InterstitialAds->RequestAds();
}

void GameController::Record(std::vector<AnswerRecord> answers, RunRecord run) {
    answers_ = std::move(answers);
    record_ = run;
}

bool GameController::OnLastLevel() {
    const auto& type = GameManager::ThisGameType;
    return type && GameManager::GameLevel && GameManager::GameLevel->Level >= std::max(1, type->LevelMaxCount);
}

void GameController::NextLevel() {
    if (!GameManager::IsGameOver || !IsFinishLevel || hasCliclNextLevel || OnLastLevel()) return;
    hasCliclNextLevel = true;
    // The record may be the stored row of this level: raise a copy of its number, so a failed
    // entry cannot leave this row's Id paired with the next level's number.
    LevelHelper::GoGame(engine(), Saturating::add(GameManager::GameLevel->Level, 1));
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
