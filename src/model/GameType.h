// One row of the game catalogue: a playable game kind with its operation, scene and levels.
#pragma once
#include <cstdint>
#include <string>

#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"
#include "model/EnumSceneManager.h"

class GameType {
public:
    /// Turkish display name.
    std::string Name;
    EnumGameType GameTypeId = EnumGameType::None;
    /// None for the game kinds without an operation.
    EnumOperationType OperationTypeId = EnumOperationType::None;
    EnumSceneManager SceneId = EnumSceneManager::MainMenu;
    /// Number of levels: the level map shows 1 to LevelMaxCount and generators get it as top level.
    std::int32_t LevelMaxCount = 0;

    bool operator==(const GameType&) const = default;
};
