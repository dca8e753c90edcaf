// The in-game controller every mini-game scene carries: level labels, pause menu, result screen,
// saving the result and the run's gold and score, the interstitial after each run.
#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "flow/IGameOver.h"
#include "flow/IPauseMenu.h"
#include "storage/ResultStore.h"

namespace eng {
class Animator;
class GameObject;
class Label;
} // namespace eng
class Banner_Ads;
class Interstitial_Ads;

class GameController : public eng::Component, public IPauseMenu, public IGameOver {
public:
    eng::Animator* StarAnimationController = nullptr;
    Interstitial_Ads* InterstitialAds = nullptr;
    Banner_Ads* BannerAds = nullptr;
    eng::GameObject* GameCompletePanel = nullptr;
    eng::GameObject* PauseMenu = nullptr;
    eng::GameObject* AgainButton = nullptr;
    eng::GameObject* NewGameButton = nullptr;
    /// In the go-on button's place after a won run of the game's last level: "Hepsi tamam!".
    eng::GameObject* AllDoneBadge = nullptr;
    eng::GameObject* ViewLoading = nullptr;
    std::vector<eng::Label*> txtGameLevels;
    bool HasLoadingView = false;
    bool IsFinishLevel = false;
    bool hasCliclNextLevel = false;
    /// The result screen's labels for the run's coins and score (scene content).
    eng::Label* ResultCoinText = nullptr;
    eng::Label* ResultScoreText = nullptr;
    /// The result's titles, one per star count from 0 (scene content); only the earned one shows.
    std::vector<eng::Label*> ResultTitles;

    void SetLevel(eng::Label* LevelText) override;
    void PauseToogle() override;
    void Resume() override;
    void Restart() override;
    void LevelMenu() override;
    void StarAnimation(int SetStar) override;
    void GameOver(bool IsFinish, int starCount, int bestScore, int coin, int totalScore) override;
    void Record(std::vector<AnswerRecord> answers, RunRecord run) override;
    /// The run's result as it was handed to the store, its answers and summary included.
    const RunResult& Saved() const { return saved_; }
    /// Leads to the level after this one; the last level has none, and its result offers none.
    void NextLevel();
    void GoToHome();
    /// The back key with no panel over the game: in play it opens the pause menu and there
    /// resumes; once the run is over it goes to the level map.
    void Back();

    void start() override;
    void update() override;

private:
    eng::Routine LoadingView();
    /// Shows the title of `stars` alone, from the result's first frame on.
    void ShowTitle(int stars);
    /// This run's level is the last of its game type.
    static bool OnLastLevel();

    std::vector<AnswerRecord> answers_;
    std::optional<RunRecord> record_;
    RunResult saved_;
};
