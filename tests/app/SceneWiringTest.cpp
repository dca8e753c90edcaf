// Every screen of the scene list starts with all its controllers' links in place.
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/Log.h"
#include "flow/GameManager.h"
#include "storage/GameTypeService.h"
#include "support/GameFixture.h"

namespace {

class SceneWiringTest : public GameFixture {};

TEST_F(SceneWiringTest, EveryListedSceneStartsWithAllItsLinks) {
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == EnumGameType::WarGame && t->OperationTypeId == EnumOperationType::DividedBy)
            GameManager::ThisGameType = t;
    GameManager::GameLevel = std::make_shared<GameLevel>();
    GameManager::GameLevel->Level = 3;
    for (const GameScenes::Entry& entry : GameScenes::list()) {
        eng::LogCapture log;
        load(toString(entry.scene));
        // The game's enemies, weapons and first bullets come and start too.
        wait(1.5f);
        for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(" linked"), std::string::npos) << line.text;
    }
}

TEST_F(SceneWiringTest, EveryCatalogueRowHasItsGameSceneInTheList) {
    for (auto& t : GameTypeService().List()) {
        bool listed = false;
        for (const GameScenes::Entry& entry : GameScenes::list()) listed = listed || entry.scene == t->SceneId;
        EXPECT_TRUE(listed) << t->Name << " needs " << toString(t->SceneId);
    }
}

} // namespace
