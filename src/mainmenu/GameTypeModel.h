// Marks a main-menu page or game card with the scene of its game kind.
#pragma once
#include "engine/Component.h"
#include "model/EnumSceneManager.h"

class GameTypeModel : public eng::Component {
public:
    /// Set by the scene builder.
    EnumSceneManager SceneId = EnumSceneManager::MainMenu;
};
