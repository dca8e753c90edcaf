// The level map's controller: builds pages of ten level buttons (done, current or bought, locked
// with a price) from the stored results, shows the current level's page, pays and enters levels.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/Routine.h"
#include "engine/Template.h"
#include "flow/BaseGameManager.h"
#include "model/EnumLevelButton.h"

namespace eng {
class GameObject;
class ScrollSnap;
} // namespace eng
class GameLevel;
class LevelMapFeedback;

class LevelController : public BaseGameManager {
public:
    /// The scroll view's content; the pages become its children. Set in the scene.
    eng::GameObject* Parrent = nullptr;
    /// One level button: children Lock face, Current face, Old face, number label (see the layout).
    eng::Template LevelButton;
    /// One page: a container laying out its ten buttons.
    eng::Template LevelPage;
    /// The page made last; new buttons go into it.
    eng::GameObject* LevelPageClone = nullptr;
    eng::ScrollSnap* pageScrollView = nullptr;
    /// The running price while the buttons are made, gold.
    std::int32_t startMoney = 0;
    /// The level due to be played: one above the highest stored level, 1 when none.
    std::int32_t CurrentLevel = 1;
    /// Says why a press does nothing and shows the gold paid (the layout's); without it a
    /// press acts at once and silently.
    LevelMapFeedback* feedback = nullptr;

    /// Levels per page.
    static constexpr int kPageSize = 10;
    /// Price step per level above the current one, gold.
    static constexpr int kLevelPrice = 50;

    /// Builds the map (or goes home when no game type is chosen).
    void start() override;

    /// A level button's press: ignored (the feedback shakes it and shows the price) when `coin`
    /// is not 0 and the player has less gold; otherwise buys the level for `coin` (when above 0:
    /// the gold and the purchase in one transaction, entering once the feedback has shown the
    /// coins go; the level then stays open until played) and enters level `LevelNumber`.
    /// Presses after one that enters are ignored.
    void GoGame(std::int32_t LevelNumber, std::int32_t coin);
    void GoToHome();

    void InstantiatePageClone();
    void InstantiateButtonClone(EnumLevelButton enumLevelButton, int levelNumber, const std::shared_ptr<GameLevel>& gameLevel);
    /// Shows the stars under `_transform` (left to right) for `starCount`: the first
    /// `starCount` of them for 1 to 3, none for anything else.
    static void starCalcutor(eng::GameObject& _transform, int starCount);
    /// Waits 0.2 s of scaled time, then slides to `page` (0-based).
    eng::Routine changePAge(int page);

private:
    std::map<int, eng::Ref<eng::GameObject>> buttons_;
    bool entering_ = false;
};
