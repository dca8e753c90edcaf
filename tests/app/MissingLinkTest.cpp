// A screen built with one of its controllers' links cut: the controller names the missing link
// in one error line when it starts, and the screen runs on without it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/LoadingScene.h"
#include "games/bigorsmall/BigOrSmallController.h"
#include "games/bubble/BubbleGameManager.h"
#include "games/collect/CollectGameManager.h"
#include "games/countmatch/CountMatchController.h"
#include "games/englishnumbers/EnglishNumberGameController.h"
#include "games/puzzle/PuzzleGameController.h"
#include "games/war/WarGameController.h"
#include "games/yesno/YesNoGameController.h"
#include "levelmap/LevelController.h"
#include "levelmap/LevelMapFeedback.h"
#include "mainmenu/GameSelectManager.h"
#include "options/OptionsController.h"
#include "storage/GameTypeService.h"
#include "support/GameFixture.h"

namespace {

/// The first `T` of the scene, inactive objects included.
template <class T> T& first(eng::Scene& scene) {
    for (const auto& root : scene.roots())
        if (T* found = root->getComponentInChildren<T>(true)) return *found;
    throw std::runtime_error("no such controller in " + scene.name());
}

/// Cuts `T`'s link with `cut` and hands back the controller whose line is expected.
template <class T> std::function<eng::Component&(eng::Scene&)> cutting(void (*cut)(T&)) {
    return [cut](eng::Scene& scene) -> eng::Component& {
        T& controller = first<T>(scene);
        cut(controller);
        return controller;
    };
}

struct MissingLink {
    EnumSceneManager scene;
    /// The name the controller logs the link under.
    const char* link;
    std::function<eng::Component&(eng::Scene&)> cut;
};

class MissingLinkTest : public GameFixture {
protected:
    /// Registers the scene again with the link cut right after it is built, before anything
    /// starts, and loads it; returns the line the controller is to log.
    std::string loadCut(const MissingLink& row) {
        const std::string name = toString(row.scene);
        eng::SceneManager::Builder build;
        for (const GameScenes::Entry& entry : GameScenes::list())
            if (entry.scene == row.scene) build = entry.build;
        auto owner = std::make_shared<std::string>();
        engine->scenes().unregisterScene(name);
        engine->scenes().registerScene(name, static_cast<int>(row.scene), [build, row, owner](eng::Scene& scene) {
            build(scene);
            const eng::Component& controller = row.cut(scene);
            *owner = controller.typeName() + " on '" + controller.gameObject().path() + "'";
        });
        load(name);
        return *owner + ": no " + row.link + " linked";
    }
};

TEST_F(MissingLinkTest, EachControllerNamesItsMissingLinkInOneLineAndTheScreenRunsOn) {
    using S = EnumSceneManager;
    const std::vector<MissingLink> rows{
        {S::MainMenu, "Snap", cutting<GameSelectManager>([](GameSelectManager& c) { c.Snap = nullptr; })},
        {S::MainMenu, "IsSwipeControl",
         cutting<OptionsController>([](OptionsController& c) { c.IsSwipeControl = nullptr; })},
        {S::Level, "LevelButton", cutting<LevelController>([](LevelController& c) { c.LevelButton = {}; })},
        {S::Level, "PriceHint", cutting<LevelMapFeedback>([](LevelMapFeedback& c) { c.PriceHint = nullptr; })},
        {S::WarGame, "TextQuestion",
         cutting<WarGameController>([](WarGameController& c) { c.TextQuestion = nullptr; })},
        {S::WarGame, "PauseMenu", cutting<GameController>([](GameController& c) { c.PauseMenu = nullptr; })},
        {S::Bubble, "cues", cutting<BubbleGameManager>([](BubbleGameManager& c) { c.cues = nullptr; })},
        {S::MatchCountGame, "QuestionObjectParent",
         cutting<CountMatchController>([](CountMatchController& c) { c.QuestionObjectParent = nullptr; })},
        {S::EnglishNumbers, "bar",
         cutting<EnglishNumberGameController>([](EnglishNumberGameController& c) { c.bar = nullptr; })},
        {S::Collect, "Hearts", cutting<CollectGameManager>([](CollectGameManager& c) { c.Hearts = nullptr; })},
        {S::PuzzleGame, "AnwersObject",
         cutting<PuzzleGameController>([](PuzzleGameController& c) { c.AnwersObject = {}; })},
        {S::YesNo, "QuestionTick",
         cutting<YesNoGameController>([](YesNoGameController& c) { c.QuestionTick = nullptr; })},
        {S::BigOrSmallGame, "Kaldirac",
         cutting<BigOrSmallController>([](BigOrSmallController& c) { c.Kaldirac = nullptr; })},
        {S::Loading, "canvasGroup", cutting<LoadingScene>([](LoadingScene& c) { c.canvasGroup = nullptr; })},
    };
    for (const MissingLink& row : rows) {
        SCOPED_TRACE(toString(row.scene) + std::string(" without ") + row.link);
        // A division level of the war game: every screen, the loading one too, has a run to start.
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::WarGame && t->OperationTypeId == EnumOperationType::DividedBy)
                GameManager::ThisGameType = t;
        GameManager::GameLevel = std::make_shared<GameLevel>();
        GameManager::GameLevel->Level = 3;
        eng::LogCapture log;
        const std::string expected = loadCut(row);
        wait(1.5f);
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.level == eng::Log::Level::Error) errors.push_back(line.text);
        EXPECT_EQ(errors, std::vector<std::string>{expected});
        startEngine();
    }
}

} // namespace
