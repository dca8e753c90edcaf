// A button that switches the operation of the current game type and opens its level map.
#pragma once
#include "engine/Component.h"
#include "model/EnumOperationType.h"

class OperationController : public eng::Component {
public:
    EnumOperationType enumOperationType = EnumOperationType::None;

    /// Changes only the in-memory OperationTypeId of GameManager::ThisGameType (its name and
    /// the rest stay), then opens the level map. Without a chosen game type it goes home.
    void GoLevel();
    void GoGameSelectMenu();
    void Quit();
};
